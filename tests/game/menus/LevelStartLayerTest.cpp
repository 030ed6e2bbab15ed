#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/SettingsStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/LevelStartLayer.h"
#include "tests/game/menus/MapTest.h"

namespace sftest {
namespace {

// The start popup over a map, as a tap on a level opens it.
class LevelStartLayerTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        data()->_dailyShownThisRun = true;
    }

    // Opens a new map on each call, so game data has to be set before it. The result is null if
    // the tap brought up no popup.
    LevelStartLayer* startPopup(int level) {
        map = openMap(level);
        map->touchLevelCallback(widget(map->_rootNode, "level_" + std::to_string(level) + "/bt_level_able"),
                                eng::Widget::TouchEventType::ENDED);
        platform.runFor(1.1f);  // dropped in
        return dynamic_cast<LevelStartLayer*>(map->getChildByName("LevelStartLayer"));
    }

    static eng::Widget* bubble(LevelStartLayer* popup, int id) {
        return widget(popup->_rootNode, "item_" + std::to_string(id) + "/bubble");
    }
    // Booster ids run from 1 and the check marks from index 0.
    static bool checked(LevelStartLayer* popup, int id) { return popup->_itemChecks[id - 1]->isVisible(); }
    int gold() { return data()->getItemNumber(QvItem::GOLD); }

    LevelSelectScene* map = nullptr;
};

TEST_F(LevelStartLayerTest, ShowsTheLevelItsStarsTargetsAndPrices) {
    data()->setCurMaxLevel(5);
    data()->setLevelStar(3, 2);
    LevelStartLayer* popup = startPopup(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(widget<eng::TextAtlas>(popup->_rootNode, "title/level_number")->getString(), "3");
    EXPECT_TRUE(widget(popup->_rootNode, "star1_bg/star")->isVisible());
    EXPECT_TRUE(widget(popup->_rootNode, "star2_bg/star")->isVisible());
    EXPECT_FALSE(widget(popup->_rootNode, "star3_bg/star")->isVisible());
    auto targets = data()->getLevelTarget(3);
    ASSERT_FALSE(targets.empty());
    int k = 0;
    // Targets fill the slots from 1 in the order getLevelTarget gives them; `k` ends as the number
    // used, and the slots after it up to 6 must be hidden.
    for (const auto& [key, count] : targets) {
        auto* icon = widget<eng::ImageView>(popup->_rootNode, "panel_target/target_" + std::to_string(++k));
        EXPECT_TRUE(icon->isVisible()) << key;
        EXPECT_EQ(widget<eng::TextAtlas>(icon, "number")->getString(), std::to_string(count)) << key;
    }
    for (int i = k + 1; i <= 6; ++i) EXPECT_FALSE(widget(popup->_rootNode, "target_" + std::to_string(i))->isVisible());
    const char* prices[] = {"50", "30", "50", "50"};
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(widget<eng::TextAtlas>(popup->_rootNode, "item_" + std::to_string(id) + "/price")->getString(), prices[id - 1]);
}

// Buying puts the item in this attempt's stock; a second tap, or closing, gives it back.
TEST_F(LevelStartLayerTest, BoostersAreBoughtForTheAttemptAndRefundedOnCloseOrSecondTap) {
    data()->_items[QvItem::GOLD] = 100;
    LevelStartLayer* popup = startPopup(1);
    ASSERT_NE(popup, nullptr);
    press(bubble(popup, 2));
    EXPECT_TRUE(checked(popup, 2));
    // Booster 2 costs 30: 100 - 30 = 70.
    EXPECT_EQ(gold(), 70);
    EXPECT_EQ(data()->_levelItems[QvItem::BOMB], 1);
    press(bubble(popup, 2));
    EXPECT_FALSE(checked(popup, 2));
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(data()->_levelItems[QvItem::BOMB], 0);
    press(bubble(popup, 1));
    press(bubble(popup, 2));
    // 100 - 50 - 30 = 20, which is too little for the third booster at 50.
    EXPECT_EQ(gold(), 20);
    press(bubble(popup, 3));  // 50 more than there is
    EXPECT_FALSE(checked(popup, 3));
    EXPECT_EQ(gold(), 20);
    auto* pack = dynamic_cast<GiftLayer*>(popup->getChildByName("GiftLayer"));
    ASSERT_NE(pack, nullptr);  // short of gold: the gold pack
    EXPECT_EQ(pack->_payType, PayType::GOLD);
    // Closes the offer first, so that the press below goes to the start popup.
    pack->close();
    press(widget(popup->_rootNode, "close"));
    EXPECT_EQ(map->getChildByName("LevelStartLayer"), nullptr);
    // Both boosters are paid back, 20 + 50 + 30 = 100, and their stock for the attempt returns to
    // 0.
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(data()->_levelItems[QvItem::TALISMAN], 0);
    EXPECT_EQ(data()->_levelItems[QvItem::BOMB], 0);
}

// An item already gone (used up elsewhere) brings no gold back.
TEST_F(LevelStartLayerTest, GoldComesBackOnlyWithTheItem) {
    data()->_items[QvItem::GOLD] = 100;
    data()->_items[QvItem::BOMB] = 0;
    LevelStartLayer* popup = startPopup(1);
    press(bubble(popup, 2));
    // Takes away the bomb just bought while its check mark stays on. Closing finds nothing to give
    // back, so the 30 gold is not returned and 70 remains.
    data()->_levelItems[QvItem::BOMB] = 0;
    popup->close();
    EXPECT_EQ(gold(), 70);
}

// The hint's end is saved with the whole player data, as it stood before the tap bought
// anything: the gold the tap spends is not in that save.
TEST_F(LevelStartLayerTest, BombHintShowsUntilTheFirstBoosterTap) {
    data()->_items[QvItem::GOLD] = 100;
    LevelStartLayer* popup = startPopup(1);
    EXPECT_NE(popup->_rootNode->getChildByName("hand"), nullptr);
    press(bubble(popup, 4));
    EXPECT_EQ(popup->_rootNode->getChildByName("hand"), nullptr);
    EXPECT_TRUE(eng::SettingsStore::getInstance()->getBoolForKey("guideBuyBomb", false));
    EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey("item_100", 0), 100);
    EXPECT_LT(gold(), 100);
    popup->close();
    popup = startPopup(1);
    EXPECT_EQ(popup->_rootNode->getChildByName("hand"), nullptr);
}

// The hint points at the bomb on the card: it drops in with the card, never hanging over
// the map while the card is still on its way.
TEST_F(LevelStartLayerTest, BombHintDropsInWithTheCard) {
    map = openMap(1);
    map->touchLevelCallback(widget(map->_rootNode, "level_1/bt_level_able"), eng::Widget::TouchEventType::ENDED);
    auto* popup = dynamic_cast<LevelStartLayer*>(map->getChildByName("LevelStartLayer"));
    ASSERT_NE(popup, nullptr);
    eng::Node* hand = popup->_rootNode->getChildByName("hand");
    ASSERT_NE(hand, nullptr);
    // Where the hand is over the card: between the two ends of its swipe.
    auto expectOverTheCard = [&](const char* when) {
        const float y = hand->getParent()->convertToWorldSpace(hand->getPosition()).y - popup->_rootNode->getPositionY();
        EXPECT_GE(y, 469.5f) << when;
        EXPECT_LE(y, 500.5f) << when;
    };
    for (float seconds : {0.1f, 0.2f, 0.3f}) {
        platform.runFor(0.1f);
        EXPECT_GT(std::abs(popup->_rootNode->getPositionY()), 20) << "still dropping in at " << seconds;
        expectOverTheCard("dropping in");
    }
    platform.runFor(1.0f);
    EXPECT_NEAR(popup->_rootNode->getPositionY(), 0, 0.5f);
    expectOverTheCard("dropped in");
}

TEST_F(LevelStartLayerTest, StartPaysFiveEnergyOnceAndOpensTheLevel) {
    data()->setCurMaxLevel(5);
    data()->_items[QvItem::ENERGY] = 12;
    data()->_energyTimeStart = static_cast<int>(START - 120);
    LevelStartLayer* popup = startPopup(6);
    eng::Widget* start = widget(popup->_rootNode, "start");
    press(start);
    // A second press right after the first must not pay again: 12 - 5 = 7, not 2.
    press(start);
    EXPECT_EQ(data()->getItemNumber(QvItem::ENERGY), 7);
    // Below the cap the clock runs on: the 120 s already waited still count.
    EXPECT_EQ(data()->_energyTimeStart, START - 120);
    // 300 - 120 = 180 s are left, and the countdown is set one below that.
    EXPECT_EQ(map->_energyCountdown, 179);
    platform.runFor(0.7f);
    // The level is opened after the delay, and the list holds it once despite the two presses.
    EXPECT_EQ(flow.levels, std::vector<int>{6});
    platform.runFor(1.0f);
    // The button stays used up even after the level has been opened, so energy is still 7.
    press(start);
    EXPECT_EQ(data()->getItemNumber(QvItem::ENERGY), 7);
}

TEST_F(LevelStartLayerTest, StartFromAFullBarStartsTheClock) {
    data()->_items[QvItem::ENERGY] = 50;
    data()->_energyTimeStart = static_cast<int>(START - 5000);
    LevelStartLayer* popup = startPopup(1);
    press(widget(popup->_rootNode, "start"));
    EXPECT_EQ(data()->getItemNumber(QvItem::ENERGY), 45);
    // The old start is 5000 s back, worth 16 points. Left in place it would refill the 5 points
    // just paid, so leaving the full bar sets the clock to the present time.
    EXPECT_EQ(data()->_energyTimeStart, START);
    EXPECT_EQ(map->_energyCountdown, 299);
}

TEST_F(LevelStartLayerTest, StartWithoutEnoughEnergyOffersThePackAndStaysUsable) {
    data()->_items[QvItem::ENERGY] = 3;
    data()->_energyTimeStart = static_cast<int>(START);
    LevelStartLayer* popup = startPopup(1);
    eng::Widget* start = widget(popup->_rootNode, "start");
    press(start);
    EXPECT_EQ(data()->getItemNumber(QvItem::ENERGY), 3);
    // This offer hangs on the scene, unlike the gold offer, which is a child of the popup.
    auto* pack = dynamic_cast<GiftLayer*>(scene->getChildByName("GiftLayer"));
    ASSERT_NE(pack, nullptr);  // short of energy: the energy pack
    EXPECT_EQ(pack->_payType, PayType::ENERGY);
    platform.runFor(1.1f);
    // The button has to come back to life after a refused start, so the player can try again once
    // there is enough energy.
    EXPECT_TRUE(start->isBright());
    platform.runFor(1.0f);
    EXPECT_TRUE(flow.levels.empty());
}

// A position of nan in the popup's layout is read as 0 with one line naming the file; the
// popup opens and its level starts.
TEST_F(LevelStartLayerTest, ANanPositionInTheLayoutStillLetsTheLevelStart) {
    eng::FileReader::getInstance()->setSearchPaths(
        {std::string(SUGARFALL_FIXTURES) + "/menus/nan_start", SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."});
    data()->setCurMaxLevel(5);
    LevelStartLayer* popup = startPopup(6);
    ASSERT_NE(popup, nullptr) << logText();
    EXPECT_EQ(linesWith("layout \"LevelStartLayer/LevelStartLayer.csb\": line 5: position \"nan,904\" is no finite "
                        "number, read as 0"),
              1)
        << logText();
    EXPECT_EQ(widget(popup->_rootNode, "close")->getPosition(), eng::Vec2(0, 904));
    press(widget(popup->_rootNode, "start"));
    platform.runFor(0.7f);
    EXPECT_EQ(flow.levels, std::vector<int>{6});
}

}  // namespace
}  // namespace sftest
