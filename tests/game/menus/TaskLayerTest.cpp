/*
 * These tests drive the task popup the way a player does: they open the map, press its task button
 * and read the rows of the popup's two lists. Stars, task counts and taken flags are written to
 * the shared game data first, and the popup is opened after that. Claims are then checked on both
 * sides, in the data (gold, items, points, taken flags) and on screen (row order, positions,
 * buttons). Time moves only through the fake platform's clock, so each wait has to outlast the
 * animation it covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/TaskLayer.h"
#include "game/menus/TipLayer.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

class TaskLayerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        // Set after the base set-up and before any test opens a map, so the map in openPopup()
        // starts with the flag already in place.
        data()->_dailyShownThisRun = true;
    }

    // Data has to be prepared before this call, because the tests expect the rows to be sorted by
    // it as soon as the popup is up. The cast gives null when the popup is absent or of another
    // type, hence the null checks in the tests.
    TaskLayer* openPopup() {
        map = openMap(1);
        press(widget(map->_rootNode, "task"));
        platform.runFor(1.1f);
        return dynamic_cast<TaskLayer*>(map->getChildByName("TaskLayer"));
    }

    // Both ends are included: starLevels(1, 12, 3) covers twelve levels and gives 36 stars, one
    // basic task's full target.
    static void starLevels(int from, int to, int stars) {
        for (int level = from; level <= to; ++level) data()->setLevelStar(level, stars);
    }

    static eng::Widget* basicRow(TaskLayer* popup, int id) { return widget(popup->_basicScroll, "task_" + std::to_string(id)); }
    // Gives null for a task that has no row, which the daily test uses to prove that a task is not
    // offered.
    static eng::Widget* dailyRow(TaskLayer* popup, int id) { return widget(popup->_dailyScroll, "task_" + std::to_string(id)); }
    static std::string percent(eng::Widget* row) { return widget<eng::TextAtlas>(row, "percent")->getString(); }
    static eng::Widget* basicButton(TaskLayer* popup, int id) { return widget(basicRow(popup, id), "get_reward"); }
    // The claim button is named "get_award" in a daily row but "get_reward" in a basic one, so the
    // two helpers can't be merged by swapping the row alone.
    static eng::Widget* dailyButton(TaskLayer* popup, int id) { return widget(dailyRow(popup, id), "get_award"); }
    static bool rewarded(eng::Widget* row) { return widget(row, "panel_reward/rewarded")->isVisible(); }
    int gold() { return data()->getItemNumber(QvItem::GOLD); }

    LevelSelectScene* map = nullptr;
};

// Claimable first, then unfinished, then taken; each row shows its stars against its target.
TEST_F(TaskLayerTest, BasicRowsStandInOrderClaimableUnfinishedTaken) {
    starLevels(1, 12, 3);
    data()->setLevelStar(7, 2);  // task 1: 35 of 36
    starLevels(13, 24, 3);       // task 2: done
    starLevels(25, 36, 3);       // task 3: done and taken
    data()->setTaskAwarded(TaskLayer::BASIC_KIND, 3, true);
    TaskLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr) << logText();
    // Task 2 is the only one that can be claimed, so it leads; 1, 4 and 5 are unfinished and keep
    // their number order; 3 is taken and goes last.
    EXPECT_EQ(popup->_basicOrder, (std::vector<int>{2, 1, 4, 5, 3}));
    const float ys[] = {583, 458, 333, 208, 83};
    for (size_t c = 0; c < 5; ++c) {
        eng::Widget* row = basicRow(popup, popup->_basicOrder[c]);
        EXPECT_EQ(row->getPosition(), eng::Vec2(242, ys[c])) << c;
    }
    EXPECT_EQ(percent(basicRow(popup, 1)), "35/36");
    EXPECT_FALSE(basicButton(popup, 1)->isBright());
    EXPECT_TRUE(basicButton(popup, 2)->isBright());
    EXPECT_FALSE(basicButton(popup, 3)->isVisible());
    EXPECT_TRUE(rewarded(basicRow(popup, 3)));
    EXPECT_FALSE(rewarded(basicRow(popup, 2)));
    // The top row sums all the levels: 35 + 36 + 36 = 107 stars, against 60 levels x 3 = 180.
    // Taking task 3's reward doesn't remove its stars from the sum.
    EXPECT_EQ(percent(popup->_basicTop), "107/180");
    EXPECT_TRUE(logLines.empty()) << logText();
}

// The rows after the claimed one move up a slot; it waits at the bottom. While they move,
// no other claim is taken.
TEST_F(TaskLayerTest, ClaimingPaysMovesTheRowToTheBottomAndWaitsForTheRows) {
    starLevels(13, 24, 3);
    starLevels(37, 48, 3);
    data()->_items[QvItem::GOLD] = 0;
    data()->_items[QvItem::SHOVEL] = 0;
    TaskLayer* popup = openPopup();
    // Two tasks can be claimed, so that the second one can be tried while the first one's row is
    // still moving.
    ASSERT_EQ(popup->_basicOrder, (std::vector<int>{2, 4, 1, 3, 5}));
    press(basicButton(popup, 2));
    EXPECT_EQ(gold(), 150);
    EXPECT_EQ(data()->_items[QvItem::SHOVEL], 2);
    EXPECT_TRUE(data()->haveTaskAwarded(TaskLayer::BASIC_KIND, 2));
    EXPECT_FALSE(basicButton(popup, 2)->isVisible());
    EXPECT_TRUE(rewarded(basicRow(popup, 2)));
    platform.runFor(0.5f);
    // The handler is called directly, without a touch, so the refusal has to come from the popup
    // itself and not from a blocked screen.
    popup->rewardCallback(basicButton(popup, 4), eng::Widget::TouchEventType::ENDED);  // still moving
    EXPECT_EQ(gold(), 150);
    EXPECT_FALSE(data()->haveTaskAwarded(TaskLayer::BASIC_KIND, 4));
    // Together with the 0.5 s above this makes 1.1 s, after which the rows must have settled in
    // their slots.
    platform.runFor(0.6f);
    EXPECT_EQ(popup->_basicOrder, (std::vector<int>{4, 1, 3, 5, 2}));
    const float ys[] = {583, 458, 333, 208, 83};
    for (size_t c = 0; c < 5; ++c) {
        eng::Widget* row = basicRow(popup, popup->_basicOrder[c]);
        EXPECT_NEAR(row->getPositionY(), ys[c], 0.01) << c;
        // A row must end at full height, whatever the move did to its scale on the way.
        EXPECT_EQ(row->getScaleY(), 1.0f) << c;
    }
    platform.runFor(0.5f);  // the rewards have landed: the map takes touches again
    press(basicButton(popup, 4));
    // The second claim adds 250 to the 150 already paid; the refused attempt has added nothing.
    EXPECT_EQ(gold(), 400);
    platform.runFor(1.1f);
    EXPECT_EQ(popup->_basicOrder, (std::vector<int>{1, 3, 5, 2, 4}));
    // Task 2 was at the bottom (83) and rises one slot of 125 to 208, as the row claimed last
    // takes the bottom.
    EXPECT_NEAR(basicRow(popup, 2)->getPositionY(), 208, 0.01);
    EXPECT_NEAR(basicRow(popup, 4)->getPositionY(), 83, 0.01);
}

// Only tasks on counters an event raises are offered; the list closes up over the others.
TEST_F(TaskLayerTest, DailyRowsCountTheirCounterAgainstTheirTargetAndClaimsGivePoints) {
    data()->addDailyTaskCount(TaskType::LEVEL_WON, 5);
    data()->addDailyTaskCount(TaskType::ITEM_USED, 1);
    data()->addDailyTaskCount(static_cast<TaskType>(2), 10);  // no event raises it
    data()->_items[QvItem::GOLD] = 0;
    TaskLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    for (int hidden : {3, 6, 10, 13}) EXPECT_EQ(dailyRow(popup, hidden), nullptr) << hidden;
    ASSERT_EQ(popup->_dailyOrder.size(), 10u);
    EXPECT_EQ(std::vector<int>(popup->_dailyOrder.begin(), popup->_dailyOrder.begin() + 2), (std::vector<int>{1, 4}));
    // Five wins are counted, but the text stops at the target: 3/3 here, while task 8 shows the
    // same counter as 5/8.
    EXPECT_EQ(percent(dailyRow(popup, 1)), "3/3");
    EXPECT_TRUE(dailyButton(popup, 1)->isBright());
    EXPECT_EQ(percent(dailyRow(popup, 8)), "5/8");
    EXPECT_FALSE(dailyButton(popup, 8)->isBright());
    // 1598 - 456 - 57 = 1085 for the first of the ten rows; the last one, nine steps of 114 lower,
    // stands at 59.
    const float top = 1598 - 114 * 4 - 57;  // four rows shorter, the first row as far below the top
    EXPECT_EQ(popup->_dailyScroll->getInnerContainerSize().height, 1598 - 114 * 4);
    EXPECT_EQ(dailyRow(popup, 1)->getPosition(), eng::Vec2(237, top));
    EXPECT_EQ(dailyRow(popup, popup->_dailyOrder.back())->getPositionY(), top - 114 * 9);
    press(widget(popup->_rootNode, "button_daily"));
    press(dailyButton(popup, 1));
    platform.runFor(1.6f);
    press(dailyButton(popup, 4));
    platform.runFor(1.6f);
    EXPECT_EQ(data()->_dailyTaskPoint, 30);
    EXPECT_EQ(gold(), 10);
    EXPECT_EQ(popup->_dailyOrder.back(), 4);
    // The row claimed last is at the very bottom, and task 1, claimed before it, has been pushed
    // up to the ninth slot.
    EXPECT_NEAR(dailyRow(popup, 4)->getPositionY(), top - 114 * 9, 0.01);
    EXPECT_NEAR(dailyRow(popup, 1)->getPositionY(), top - 114 * 8, 0.01);
    for (eng::Node* child : popup->_dailyTop->getChildren()) EXPECT_FALSE(child->isVisible()) << child->getName();
}

TEST_F(TaskLayerTest, TabsShowOneListAtATimeAndTheShownTabIgnoresTouches) {
    TaskLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_basicScroll->isVisible());
    EXPECT_FALSE(popup->_dailyScroll->isVisible());
    press(widget(popup->_rootNode, "button_daily"));
    EXPECT_FALSE(popup->_basicScroll->isVisible());
    EXPECT_TRUE(popup->_dailyScroll->isVisible());
    EXPECT_TRUE(popup->_dailySelected->isVisible());
    EXPECT_FALSE(popup->_basicSelected->isVisible());
    EXPECT_LT(popup->_dailyTop->getOpacity(), 30);  // fading in
    // Earlier presses may have played sounds; clearing them makes the next check speak for the
    // second press alone.
    audio->clearCalls();
    press(widget(popup->_rootNode, "button_daily"));
    EXPECT_TRUE(audio->callsNamed("playEffect").empty());
    platform.runFor(0.6f);
    EXPECT_EQ(popup->_dailyTop->getOpacity(), 255);
    press(widget(popup->_rootNode, "button_basic"));
    EXPECT_TRUE(popup->_basicScroll->isVisible());
}

TEST_F(TaskLayerTest, BackKeyClosesTheTasksMessageFirstThenTheTasks) {
    TaskLayer* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // The message is put straight into the popup, so the first back key has a child of the popup
    // to close before the popup itself.
    popup->addChild(TipLayer::create("hi", nullptr, nullptr, -1), 10);
    map->onKeyReleased();
    EXPECT_EQ(popup->getChildByName("TipLayer"), nullptr);
    EXPECT_EQ(map->getChildByName("TaskLayer"), popup);
    map->onKeyReleased();
    EXPECT_EQ(map->getChildByName("TaskLayer"), nullptr);
    EXPECT_EQ(linesWith("onPressBack"), 0);
}

}  // namespace
}  // namespace sftest
