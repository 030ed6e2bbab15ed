/*
 * These tests build the play screen for a level and check what its display shows around the board:
 * targets, star bar, moves, item slots and the help button. Most of them write the scene's
 * counters or the saved data directly, call the matching refresh method and read the widgets back,
 * so no move has to be played. Cases in one test often share a scene, and then their order
 * matters, since each starts from the state the last one left. The final test repeats the
 * refreshes on layouts that are unreadable or incomplete.
 */
#include <utility>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {
namespace {

using HudTest = PlayTest;

// A missing widget, or one that is no TextAtlas, reads as "?", which matches no expected number,
// so the test fails with a message and doesn't crash.
std::string text(const eng::Widget* parent, const char* child) {
    auto* atlas = dynamic_cast<eng::TextAtlas*>(eng::findChildWidget(parent, child));
    return atlas ? atlas->getString() : "?";
}

// A missing child counts as hidden, so a false result alone doesn't prove that the child exists.
bool childShown(const eng::Widget* parent, const char* child) {
    const eng::Widget* widget = eng::findChildWidget(parent, child);
    return widget && widget->isVisible();
}

TEST_F(HudTest, TheScreenIsBuiltAroundTheBoardFromTheLayout) {
    GameScene* game = play(110);
    EXPECT_EQ(linesWith("layout"), 0) << "the play screen's layout lacks a widget";
    EXPECT_EQ(game->getName(), "GameScene");

    eng::Widget* panel = widget(game, "panel_map");
    ASSERT_EQ(game->_board->getParent(), panel);
    EXPECT_EQ(panel->getLocalZOrder(), 1);
    // The middle of the map, not the node's origin, is what gets placed: position plus map middle
    // gives half the panel's width across and 553 up. Boards of different shapes are thus centred
    // on the same point.
    EXPECT_EQ(game->_board->getPosition(),
              eng::Vec2(panel->getContentSize().width * 0.5f - game->_board->getMapMidX(),
                        553 - game->_board->getMapMidY()));
    EXPECT_EQ(widget<eng::TextAtlas>(game, "level")->getString(), "110");
    EXPECT_EQ(widget(game, "ex_skill")->getScale(), 0.8f);
    EXPECT_EQ(game->_bottleMouth->getParent(), game);
    EXPECT_EQ(game->_bottleMouth->getLocalZOrder(), 13);
    EXPECT_NE(game->_bottleMouth->getTexture(), nullptr);
    EXPECT_EQ(game->_helpButton->getParent(), widget(game, "bg"));

    // The item panel hides behind an inverted clip of the board's cells, where it showed.
    auto* clip = dynamic_cast<eng::ClippingNode*>(game->_itemPanel->getParent());
    // This also covers a panel whose parent is some other node, since the cast gives null for it.
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getStencil(), game->_board->_stencil);
    EXPECT_FALSE(game->_itemPanel->isVisible());
    EXPECT_EQ(game->_itemPanel->convertToWorldSpace(eng::Vec2()), eng::Vec2());
    // The clip shares the board's stencil, so it must stand exactly where the board's clipper
    // stands, or the cut-out would miss the cells. The panel inside is shifted back by the same
    // amount, which is why its own origin is still the world's.
    EXPECT_EQ(clip->convertToWorldSpace(eng::Vec2()), game->_board->_clipper->convertToWorldSpace(eng::Vec2()));
}

// The levels with a lesson (the first ones, level 10, the first of each obstruction) come
// with its help button.
TEST_F(HudTest, TheHelpButtonBelongsToTheLevelsWithALesson) {
    // Only the first entry names std::pair: the list's type is deduced from it, and the bare
    // braces after it are converted to that type.
    for (const auto& [level, tutorial] : {std::pair{1, true}, {6, true}, {7, true}, {8, false}, {10, true}, {11, false},
                                          {37, true}, {110, false}}) {
        GameScene* game = play(level);
        EXPECT_EQ(game->_helpButton->isVisible(), tutorial) << level;
        // Hiding the button is not enough; on a level without a lesson it must refuse touches as
        // well.
        EXPECT_EQ(game->_helpButton->isTouchEnabled(), tutorial) << level;
        game->removeFromParent();
    }
}

// Keys in text order take the icons ("e10" before "e2"); the number of targets places them.
TEST_F(HudTest, TargetIconsFollowTheKeysInTextOrderAndTheirCount) {
    GameScene* game = play(110);
    // Each count equals the number in its key, so a single string serves for the icon's picture
    // and its counter. The keys are deliberately out of text order, so that icons dealt out in
    // order of insertion would fail.
    const std::vector<std::pair<std::string, int>> all = {{"e2", 2}, {"e10", 10}, {"o7", 7}, {"e3", 3}, {"o12", 12},
                                                          {"e5", 5}};
    const std::vector<std::vector<std::string>> order = {
        {"e2"}, {"e10", "e2"}, {"e10", "e2", "o7"}, {"e10", "e2", "e3", "o7"}, {"e10", "e2", "e3", "o12", "o7"},
        {"e10", "e2", "e3", "e5", "o12", "o7"}};
    // The row is chosen by the number of targets and the column by the icon. Icon 1, for example,
    // stands at (87, 99) when alone but at (121, 99) when there are two.
    const std::vector<std::vector<eng::Vec2>> spots = {
        {{87, 99}},
        {{121, 99}, {45, 99}},
        {{121, 75}, {45, 75}, {84, 135}},
        {{121, 63}, {48, 63}, {48, 123}, {121, 123}},
        {{121, 52}, {48, 52}, {48, 142}, {121, 142}, {84, 96}},
        {{121, 52}, {48, 52}, {30, 120}, {89, 158}, {143, 119}, {87, 99}}};
    std::map<std::string, int> targets;
    for (size_t n = 1; n <= all.size(); ++n) {
        // One target is added per round and the same scene is set up again, so initInfo() must
        // also move and refill icons that earlier rounds have already placed.
        targets[all[n - 1].first] = all[n - 1].second;
        game->initInfo(30, targets);
        for (size_t k = 1; k <= 6; ++k) {
            SCOPED_TRACE(testing::Message() << n << " targets, icon " << k);
            auto* icon = widget<eng::ImageView>(game, "target_" + std::to_string(k));
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->isVisible(), k <= n);
            if (k > n) continue;
            const std::string& key = order[n - 1][k - 1];
            EXPECT_EQ(game->_targetIcons[key], icon);
            const std::string id = key.substr(1);
            // The first letter picks the folder and the rest is the id: "e10" gives
            // element/e_10_0.png and "o7" gives obstruction/ob_7.png.
            EXPECT_EQ(icon->getPicturePath(), key[0] == 'e' ? "element/e_" + id + "_0.png" : "obstruction/ob_" + id + ".png");
            EXPECT_EQ(text(icon, "number"), id);  // each count equals its id here
            EXPECT_FALSE(childShown(icon, "finish"));
            EXPECT_EQ(icon->getPosition(), spots[n - 1][k - 1]);
        }
    }
    // A seventh target has no icon and moves none.
    targets["o20"] = 1;
    // In text order "o20" comes before "o7", so the new key takes the sixth icon and "o7" becomes
    // the seventh, the one left without. Which target is dropped depends on the order of the keys,
    // not on which was added last.
    game->initInfo(30, targets);
    EXPECT_EQ(game->_targetIcons.size(), 6u);
    EXPECT_EQ(game->_targetIcons.count("o7"), 0u);
    EXPECT_EQ(widget(game, "target_6")->getPosition(), eng::Vec2(87, 99));
}

TEST_F(HudTest, TargetCountersShowWhatIsLeftAndTickWhatIsDone) {
    GameScene* game = play(110);  // e10-2 e3-5 o7-4
    eng::Widget* e10 = game->_targetIcons["e10"];
    eng::Widget* e3 = game->_targetIcons["e3"];
    game->updateTargetInfo();
    // The value -1 means that no reaction is queued.
    EXPECT_EQ(game->_girlFirst, -1) << "no progress, no reaction";

    game->_eliminated["e3"] = 5;  // 5 to 0 in one wave
    game->_eliminated["e10"] = 1;
    // This call only redraws the counters. updateTargetInfo(), used below, also compares them with
    // what was shown before and queues a reaction when a target has progressed.
    game->updateTargetInfoText();
    EXPECT_EQ(text(e10, "number"), "1");
    EXPECT_TRUE(childShown(e3, "finish"));
    EXPECT_FALSE(childShown(e3, "number"));
    EXPECT_EQ(game->_girlFirst, -1) << "a flying piece's arrival is not a reaction";

    game->_eliminated["o7"] = 1;
    game->updateTargetInfo();
    // One of the four has gone, which leaves 3. The progress of "e3" and "e10" was already on
    // show, so "o7" is what sets off the reaction.
    EXPECT_EQ(text(game->_targetIcons["o7"], "number"), "3");
    EXPECT_EQ(game->_girlFirst, 7);
    EXPECT_EQ(game->_girlSecond, 0);

    // Empties the queue; otherwise the 7 from the step above would still be there and hide whether
    // the next refresh adds one.
    game->girlControl(-1, -1);
    game->_eliminated["e3"] = 9;  // already ticked: no new progress
    game->updateTargetInfo();
    EXPECT_EQ(game->_girlFirst, -1);
}

TEST_F(HudTest, TheStarBarFillsToFortyPercentWithTheTargetsAndThenWithTheBonus) {
    GameScene* game = play(110);  // 11 targets in all, 20 moves
    auto* bar = widget<eng::LoadingBar>(game, "bar");
    eng::Widget* tail = eng::findChildWidget(bar, "bar_tail");
    // Counts the lit stars and checks on the way that each star's effect is shown exactly when the
    // star is.
    auto lit = [&] {
        int stars = 0;
        for (int i = 1; i <= 3; ++i) {
            eng::Widget* holder = eng::findWidget(bar, "star" + std::to_string(i) + "_bg");
            const bool shown = childShown(holder, "star");
            EXPECT_EQ(childShown(holder, "star_effect"), shown);
            stars += shown;
        }
        return stars;
    };
    struct Case {
        bool gameOver;
        // The bonus is the number of hits added by this one call, not a running total; the bar
        // itself keeps the sum from case to case.
        int remaining, bonus;
        float percent;
        int stars;
    };
    // The cases build on each other and can't be reordered. From 40, the hits add 7.5, 22.5, 22.5
    // and 7.5, giving 47.5, 70, 92.5 and 100. The stars light at 40, 70 and 100, so 92.5 still
    // shows two.
    const Case cases[] = {
        {false, 11, 0, 0, 0},
        {false, 4, 0, 25, 0},  // (7 x 40) / 11 in whole numbers
        {false, 0, 0, 40, 1},
        {true, 0, 1, 47.5f, 1},  // each hit adds 150 / 20 percent
        {true, 0, 3, 70, 2},
        {true, 0, 3, 92.5f, 2},
        {true, 0, 1, 100, 3},
        {true, 0, 1, 100, 3},    // capped
        {false, 11, 0, 0, 3},    // lit stars stay lit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.remaining << " left, " << c.bonus << " hits");
        // Has to be set before the refresh, because the bonus cases count hits only with the
        // attempt over.
        game->_gameOver = c.gameOver;
        game->updateStarBarInfo(c.remaining, c.bonus);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.percent);
        EXPECT_EQ(lit(), c.stars);
        // The tail follows the end of the filled part: at 25 percent it stands a quarter of the
        // bar's width from the left.
        EXPECT_FLOAT_EQ(tail->getPositionX(), c.percent * bar->getContentSize().width / 100);
    }
}

TEST_F(HudTest, TheMoveCounterShowsZeroWithoutMovesLeft) {
    GameScene* game = play(110);
    auto* steps = widget<eng::TextAtlas>(game, "step_left");
    EXPECT_EQ(steps->getString(), "20");
    const struct {
        int used;
        const char* shown;
    } cases[] = {{19, "1"}, {20, "0"}, {23, "0"}, {15, "5"}};
    // The third case uses 23 of 20 moves and must show 0, not -3. The last goes back to 15 used,
    // so the counter has to recover from zero too.
    for (const auto& c : cases) {
        game->_movesUsed = c.used;
        game->updateStepInfo();
        EXPECT_TRUE(steps->isVisible()) << c.used;
        EXPECT_EQ(steps->getString(), c.shown) << c.used;
    }
}

TEST_F(HudTest, ItemSlotsShowTheirCountsAndBobInOppositePhase) {
    QvDataManager* data = QvDataManager::getInstance();
    // Set before the scene is built, as the slots are first read without a refresh. The shovel has
    // none in stock but one in the level's own items, so slot 3 must show a number.
    data->_items = {{QvItem::TALISMAN, 0}, {QvItem::BOMB, 3}, {QvItem::SHOVEL, 0}, {QvItem::STEP_5, 0}};
    data->_levelItems = {{QvItem::SHOVEL, 1}};
    GameScene* game = play(110);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        eng::Widget* slot = game->_itemSlots[n - 1];
        ASSERT_EQ(slot, widget(game, "item_" + std::to_string(n)));
        EXPECT_EQ(eng::findWidget(slot, "item_bt")->getTag(), n);
        // Slots 1 and 4 have nothing in either store, so they offer "add" in place of a count.
        const bool none = n == 1 || n == 4;
        EXPECT_EQ(childShown(slot, "add"), none);
        EXPECT_EQ(childShown(slot, "number"), !none);
    }
    EXPECT_EQ(text(game->_itemSlots[1], "number"), "3");
    data->_items[QvItem::BOMB] = 0;
    // The slot doesn't follow the data by itself; the change shows only after this refresh.
    game->updateItemInfo();
    EXPECT_TRUE(childShown(game->_itemSlots[1], "add"));
    EXPECT_FALSE(childShown(game->_itemSlots[1], "number"));

    // Odd slots start 20 up and sink first, even ones start 20 down and rise first.
    eng::Widget* layout = eng::LayoutReader::createNode(GameScene::LAYOUT_FILE);
    float start[4];
    for (int i = 0; i < 4; ++i) {
        start[i] = game->_itemSlots[i]->getPositionY();
        const float placed = eng::findWidget(layout, "item_" + std::to_string(i + 1))->getPositionY();
        // The index starts at 0, so an even index means an odd slot: slots 1 and 3 are raised by
        // 20, slots 2 and 4 lowered by 20.
        EXPECT_EQ(start[i], placed + (i % 2 == 0 ? 20 : -20));
    }
    for (int frame = 0; frame < 60; ++frame) step();
    for (int i = 0; i < 4; ++i) {
        const float moved = game->_itemSlots[i]->getPositionY() - start[i];
        EXPECT_TRUE(i % 2 == 0 ? moved < -10 : moved > 10) << "slot " << i + 1 << " moved " << moved;
    }
}

// A layout that cannot be read, or lacks widgets, is logged; the screen still builds and
// every refresh passes over what is missing.
TEST_F(HudTest, ABadLayoutIsLoggedAndPlayGoesOn) {
    struct Case {
        const char* folder;
        std::vector<std::string> lines;
        // With no readable layout there is no panel, and the board hangs directly on the scene;
        // with a partial one it still sits in a panel.
        bool boardInPanel;
    };
    const Case cases[] = {
        {"broken", {"layout \"GameLayer/GameLayer.csb\": malformed XML"}, false},
        {"partial",
         {"layout \"GameLayer/GameLayer.csb\" has no widget \"score\"",
          "layout \"GameLayer/GameLayer.csb\" has no widget \"star2_bg\"",
          "layout \"GameLayer/GameLayer.csb\": widget \"target_1\" has no direct child widget \"finish\"",
          "layout \"GameLayer/GameLayer.csb\" has no widget \"item_3\""},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // The folder must be searched ahead of the usual ones, or the intact layout would be found
        // first and nothing would be logged.
        eng::FileReader::getInstance()->addSearchPath(std::string(SUGARFALL_FIXTURES) + "/play/" + c.folder, true);
        logLines.clear();
        GameScene* game = play(110);
        // Each problem is reported exactly once while the scene is built, not again by every part
        // that looks for the widget.
        for (const std::string& line : c.lines) EXPECT_EQ(linesWith(line), 1) << line;
        ASSERT_NE(game->_board, nullptr);
        EXPECT_EQ(game->_board->getParent() != game, c.boardInPanel);
        game->_movesUsed = 3;
        game->_eliminated["e3"] = 5;
        // From here to the last frame there is nothing to compare: the refreshes and the running
        // animations pass if they get through without the missing widgets.
        game->updateStepInfo();
        game->updateScoreInfo();
        game->updateStarBarInfo(6, 0);
        game->updateItemInfo();
        game->updateTargetInfo();
        for (int frame = 0; frame < 30; ++frame) step();
        game->removeFromParent();
        // Replaces the whole list of paths, which drops this case's folder, so that the next case
        // and its log lines depend on its own layout only.
        eng::FileReader::getInstance()->setSearchPaths(
            {std::string(SUGARFALL_FIXTURES) + "/board", SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."});
    }
}

}  // namespace
}  // namespace sftest
