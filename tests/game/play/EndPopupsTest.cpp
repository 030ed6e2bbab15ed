#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "game/board/MapLayer.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/ScreenFailureNotice.h"
#include "game/play/GameLossLayer.h"
#include "game/play/GameScene.h"
#include "game/play/GameWinLayer.h"
#include "tests/game/play/EndTest.h"

namespace sftest {
namespace {

using EndPopupsTest = EndTest;

std::map<QvItem, int> withWinGold(std::map<QvItem, int> awards) {
    awards[QvItem::GOLD] += GameWinLayer::WIN_GOLD;
    return awards;
}

// Awards come only for stars never won before; the saved stars never go down, the
// highest level only up, and all of it is in the store once the popup is open.
TEST_F(EndPopupsTest, WinPaysOnlyNewStarsAndSavesTheRecord) {
    struct Case {
        int savedStars, maxLevel, stars;
        int fromStar;  // awards of the star files after this one, up to `stars`
        int keptStars;
        bool newLevel;
    };
    const Case cases[] = {
        {0, 9, 3, 0, 3, true},   // a first win with three stars: every star file
        {1, 12, 2, 1, 2, false},  // one more star on a level passed before
        {3, 12, 3, 3, 3, false},  // the same stars again: the gold only
        {3, 12, 1, 3, 3, false},  // fewer: the gold only, nothing lowered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedStars * 10 + c.stars);
        QvDataManager* data = QvDataManager::getInstance();
        data->setLevelStar(10, c.savedStars);
        data->setCurMaxLevel(c.maxLevel);
        const std::map<QvItem, int> expected = withWinGold(data->getLevelAward(10, c.fromStar, c.stars));
        GameWinLayer* win = GameWinLayer::create(10, 4200, c.stars);
        ASSERT_NE(win, nullptr) << logText();
        EXPECT_EQ(win->_awards, expected);
        EXPECT_EQ(win->_newLevel, c.newLevel);
        QvDataManager::resetForTests();
        EXPECT_EQ(QvDataManager::getInstance()->getLevelStar(10), c.keptStars);
        EXPECT_EQ(QvDataManager::getInstance()->getCurMaxLevel(), std::max(10, c.maxLevel));
    }
    EXPECT_GT(withWinGold(QvDataManager::getInstance()->getLevelAward(10, 0, 3)).size(), 1u);
}

// More award kinds than slots: the first three show, every one is paid as the popup opens,
// and "again" pays none of them a second time.
TEST_F(EndPopupsTest, AwardsBeyondTheSlotsAreStillGrantedOnce) {
    eng::FileReader::getInstance()->setSearchPaths(
        {std::string(SUGARFALL_FIXTURES) + "/play/awards", SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."});
    QvDataManager::resetForTests();
    GameScene* game = play(10);
    QvDataManager* data = QvDataManager::getInstance();
    data->_items[QvItem::ENERGY] = 20;
    const int bombs = data->getItemNumber(QvItem::BOMB);
    const int steps = data->getItemNumber(QvItem::STEP_5);
    GameWinLayer* win = GameWinLayer::create(10, 100, 1);
    ASSERT_NE(win, nullptr) << logText();
    game->addChild(win);
    ASSERT_EQ(win->_awards.size(), 5u);
    EXPECT_EQ(data->getItemNumber(QvItem::BOMB), bombs + 2);
    for (int slot = 1; slot <= GameWinLayer::AWARD_SLOTS; ++slot) {
        EXPECT_TRUE(eng::findWidget(win->_rootNode, "item_" + std::to_string(slot))->isVisible()) << slot;
    }
    run(GameWinLayer::buttonsAsleepSeconds(1) + 0.1f);
    win->againCallback(nullptr, RELEASED);
    EXPECT_EQ(game->getChildByName("GameWinLayer"), nullptr);  // the replay took it down
    QvDataManager::resetForTests();
    EXPECT_EQ(QvDataManager::getInstance()->getItemNumber(QvItem::BOMB), bombs + 2);
    EXPECT_EQ(QvDataManager::getInstance()->getItemNumber(QvItem::STEP_5), steps + 4);
    EXPECT_EQ(QvDataManager::getInstance()->getItemNumber(QvItem::ENERGY), 15);
    EXPECT_TRUE(flow.maps.empty());
}

// The buttons, and the back key with them, sleep until the stars are in; "next" and "home"
// hand the awards to the map to show; "again" without the energy offers the energy pack,
// and closing the offer leaves as "home" does.
TEST_F(EndPopupsTest, WinButtonsWakeAfterTheStarsAndLeaveForTheMap) {
    GameScene* game = play(10);
    QvDataManager::getInstance()->setCurMaxLevel(9);
    QvDataManager::getInstance()->_items[QvItem::ENERGY] = 3;
    game->_stars = 2;
    game->gameWin();
    auto* win = dynamic_cast<GameWinLayer*>(game->getChildByName("GameWinLayer"));
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(game->_levelTaskCounts[TaskType::LEVEL_WON], 1);
    run(GameWinLayer::buttonsAsleepSeconds(2) - 0.2f);
    win->close();
    win->nextCallback(nullptr, RELEASED);
    EXPECT_TRUE(flow.maps.empty());
    run(0.3f);
    win->againCallback(nullptr, RELEASED);  // 3 energy: the offer, no replay
    auto* offer = dynamic_cast<GiftLayer*>(eng::Director::getInstance()->getRunningScene()->getChildByName("GiftLayer"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->_payType, PayType::ENERGY);
    EXPECT_TRUE(flow.maps.empty());
    offer->close();
    win->nextCallback(nullptr, RELEASED);
    ASSERT_EQ(flow.maps.size(), 2u);
    EXPECT_EQ(flow.maps[0].level, 10);
    EXPECT_EQ(flow.maps[0].rewards, win->_awards);
    EXPECT_TRUE(flow.maps[0].advance);
    EXPECT_FALSE(flow.maps[0].next);
    EXPECT_TRUE(flow.maps[1].next);
    EXPECT_EQ(QvDataManager::getInstance()->getItemNumber(QvItem::ENERGY), 3);
}

// An end popup whose layout is missing or malformed still records and saves the attempt,
// leaves nothing running behind it (the win's buttons would wake on the freed popup), and
// the map opens once the notice has been read: a decided board is no dead end. In the
// missing case only what is named with its "res/" prefix (and what is loaded) is found.
TEST_F(EndPopupsTest, AnEndPopupThatCannotBeBuiltRecordsTheAttemptAndOpensTheMap) {
    const std::string root = std::string(SUGARFALL_RES) + "/..";
    const std::vector<std::string> broken = {std::string(SUGARFALL_FIXTURES) + "/play/end_broken", SUGARFALL_RES, root};
    struct Case {
        bool win;
        std::vector<std::string> paths;
        const char* line;
    };
    const Case cases[] = {
        {false, broken, "layout \"GameLossLayer/GameLossLayer.csb\": malformed XML"},
        {true, {root}, "layout \"GameWinLayer/GameWinLayer.csb\": file not found"},
        {true, broken, "layout \"GameWinLayer/GameWinLayer.csb\": malformed XML"},
    };
    const std::vector<std::string> usual = eng::FileReader::getInstance()->getSearchPaths();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        flow.maps.clear();
        QvDataManager::getInstance()->setCurMaxLevel(9);
        GameScene* game = play(10);
        game->_stars = 2;
        eng::FileReader::getInstance()->setSearchPaths(c.paths);
        logLines.clear();
        c.win ? game->gameWin() : game->gameLoss();
        EXPECT_EQ(linesWith(c.line), 1) << logText();
        EXPECT_EQ(game->getChildByName(c.win ? "GameWinLayer" : "GameLossLayer"), nullptr);
        EXPECT_NE(game->getChildByName(ScreenFailureNotice::NAME), nullptr);
        run(GameWinLayer::buttonsAsleepSeconds(GameScene::STAR_COUNT) + 1);
        EXPECT_EQ(flow.maps.size(), 1u);
        EXPECT_EQ(flow.maps.empty() ? 0 : flow.maps[0].level, 10);
        QvDataManager::resetForTests();
        EXPECT_EQ(QvDataManager::getInstance()->getLevelStar(10), c.win ? 2 : 0);
        EXPECT_EQ(QvDataManager::getInstance()->getCurMaxLevel(), c.win ? 10 : 9);
        game->removeFromParent();
        eng::FileReader::getInstance()->setSearchPaths(usual);
    }
}

TEST_F(EndPopupsTest, LossPlacesItsTargetsByTheirNumber) {
    for (int keys = 1; keys <= 7; ++keys) {
        SCOPED_TRACE(keys);
        std::map<std::string, int> remaining;
        for (int k = 1; k <= keys; ++k) remaining["e" + std::to_string(k)] = k % 2;
        GameLossLayer* loss = GameLossLayer::create(remaining, 12);
        ASSERT_NE(loss, nullptr) << logText();
        eng::Widget* panel = eng::findChildWidget(loss->_rootNode, "panel_target");
        const GameLossLayer::Placing* placing = GameLossLayer::placingFor(keys);
        EXPECT_EQ(placing == nullptr, keys >= 6);
        for (int slot = 1; slot <= GameLossLayer::TARGET_SLOTS; ++slot) {
            eng::Widget* place = eng::findChildWidget(panel, "target_" + std::to_string(slot));
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->isVisible(), slot <= keys);
            if (slot > keys) continue;
            const bool done = slot % 2 == 0;
            EXPECT_EQ(eng::findChildWidget(place, "true")->isVisible(), done);
            EXPECT_EQ(eng::findChildWidget(place, "false")->isVisible(), !done);
            if (!placing) continue;
            EXPECT_FLOAT_EQ(place->getPositionX(), placing->x[slot - 1]);
            EXPECT_FLOAT_EQ(place->getPositionY(), 0);
        }
    }
    EXPECT_FLOAT_EQ(GameLossLayer::placingFor(1)->x[0], 205);
    EXPECT_FLOAT_EQ(GameLossLayer::placingFor(2)->scale, 1.3f);
    EXPECT_FLOAT_EQ(GameLossLayer::placingFor(5)->x[4], 386);
    EXPECT_EQ(linesWith("layout"), 0) << logText();
}

// A loss replays for free, in the same scene, with a fresh attempt.
TEST_F(EndPopupsTest, LossAgainReplaysFreeAndCloseLeavesOnce) {
    GameScene* game = play(12);
    QvDataManager::getInstance()->_items[QvItem::ENERGY] = 7;
    QvDataManager::getInstance()->_levelItems[QvItem::BOMB] = 2;
    game->_movesUsed = game->_moves;
    game->giveUp();
    auto* loss = dynamic_cast<GameLossLayer*>(game->getChildByName("GameLossLayer"));
    ASSERT_NE(loss, nullptr);
    EXPECT_TRUE(QvDataManager::getInstance()->_levelItems.empty());
    loss->closeCallback(nullptr, RELEASED);
    loss->close();
    ASSERT_EQ(flow.maps.size(), 1u);
    EXPECT_EQ(flow.maps[0].level, 12);
    EXPECT_TRUE(flow.maps[0].rewards.empty());

    game->giveUp();  // decided already: no second popup
    EXPECT_EQ(game->getChildByName("GameLossLayer"), loss);
    loss->_closeButton->setBright(true);
    loss->againCallback(nullptr, RELEASED);
    EXPECT_EQ(game->getChildByName("GameLossLayer"), nullptr);
    EXPECT_EQ(GameScene::getRunningGameScene(), game);
    EXPECT_FALSE(game->_gameOver);
    EXPECT_EQ(game->_movesUsed, 0);
    EXPECT_EQ(QvDataManager::getInstance()->getItemNumber(QvItem::ENERGY), 7);
}

}  // namespace
}  // namespace sftest
