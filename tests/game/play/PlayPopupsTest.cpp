#include <gtest/gtest.h>

#include "engine/scene/Armature.h"
#include "engine/ui/Button.h"
#include "game/board/MapLayer.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/MyBaseLayer.h"
#include "game/play/GameScene.h"
#include "game/play/GuideLayer.h"
#include "game/play/GuideLesson.h"
#include "game/play/PauseLayer.h"
#include "tests/game/play/EndTest.h"

namespace sftest {
namespace {

using PlayPopupsTest = EndTest;

// A stand-in popup of any name, which the back key closes as it closes the real one.
MyBaseLayer* popupNamed(eng::Node* holder, const std::string& name) {
    MyBaseLayer* popup = MyBaseLayer::create();
    popup->setName(name);
    popup->retain();
    holder->addChild(popup, GameScene::POPUP_Z);
    return popup;
}

// Popups opened one over another, the screen's, its scene's and those a popup holds: each
// press closes the one on top, so they go in the reverse of their opening; with none left
// the key pauses, and a busy board is not paused.
TEST_F(PlayPopupsTest, BackKeyClosesTheTopPopupEachPress) {
    GameScene* game = play(12);
    eng::Node* parent = game->getParent();
    std::vector<MyBaseLayer*> order;
    auto open = [&order](eng::Node* holder, const char* name) {
        order.push_back(popupNamed(holder, name));
        return order.back();
    };
    open(game, "PauseLayer");
    for (const char* end : {"GameWinLayer", "GameLossLayer"}) {
        MyBaseLayer* popup = open(game, end);
        open(popup, "GiftLayer");
        open(popup, "TipLayer");
    }
    for (const char* name : {"GuideLayer", "TipBuyLayer", "GiftLayer", "TipLayer"}) open(game, name);
    for (const char* name : {"ShopLayer", "TipBuyLayer", "GiftLayer", "TipLayer"}) open(parent, name);
    for (size_t press = 0; press < order.size(); ++press) {
        game->onKeyReleased();
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(order[i]->getParent() == nullptr, i + press + 1 >= order.size()) << "press " << press << ", popup " << i;
        }
    }
    game->_board->_swapping = true;
    game->onKeyReleased();
    EXPECT_EQ(game->getChildByName("PauseLayer"), nullptr);
    game->_board->_swapping = false;
    game->onKeyReleased();
    EXPECT_NE(dynamic_cast<PauseLayer*>(game->getChildByName("PauseLayer")), nullptr);
    game->onKeyReleased();
    EXPECT_EQ(game->getChildByName("PauseLayer"), nullptr);
    for (MyBaseLayer* popup : order) popup->release();
}

// The back key may close the no-move notice before it has faded: the board is reshuffled
// all the same.
TEST_F(PlayPopupsTest, ReshuffleNoticeReshufflesHoweverItCloses) {
    GameScene* game = play(12);
    int reshuffles = 0;
    ASSERT_TRUE(game->showReshuffleNotice([&reshuffles] { ++reshuffles; }));
    game->onKeyReleased();
    EXPECT_EQ(game->getChildByName("TipLayer"), nullptr);
    EXPECT_EQ(reshuffles, 1);
    ASSERT_TRUE(game->showReshuffleNotice([&reshuffles] { ++reshuffles; }));
    run(3.2f);
    EXPECT_EQ(reshuffles, 2);
}

TEST_F(PlayPopupsTest, PauseExitLeadsPastTheHighestLevelPassed) {
    struct Case {
        int maxLevel, level;
    };
    for (const Case& c : {Case{0, 1}, Case{12, 13}, Case{59, 60}, Case{60, 60}}) {
        QvDataManager::getInstance()->setCurMaxLevel(c.maxLevel);
        EXPECT_EQ(PauseLayer::exitLevel(), c.level) << c.maxLevel;
    }
    GameScene* game = play(12);
    QvDataManager::getInstance()->_levelItems[QvItem::SHOVEL] = 1;
    game->pauseCallback(nullptr, RELEASED);
    auto* pause = dynamic_cast<PauseLayer*>(game->getChildByName("PauseLayer"));
    ASSERT_NE(pause, nullptr);
    pause->exitCallback(nullptr, RELEASED);
    pause->exitCallback(nullptr, RELEASED);
    ASSERT_EQ(flow.maps.size(), 1u);
    EXPECT_EQ(flow.maps[0].level, 60);
    EXPECT_TRUE(QvDataManager::getInstance()->_levelItems.empty());
}

// Music switched off on the map (its tune paused) and on again in the level's pause popup
// plays the level's tune, not the map's.
TEST_F(PlayPopupsTest, MusicSwitchedOffOnTheMapPlaysTheLevelsTuneWhenOnInTheLevel) {
    QvHelper::getInstance()->playBGM(LevelSelectScene::MAP_MUSIC);
    QvHelper::getInstance()->switchMusic(false, LevelSelectScene::MAP_MUSIC);
    GameScene* game = play(12);
    game->openPausePopup();
    auto* pause = dynamic_cast<PauseLayer*>(game->getChildByName("PauseLayer"));
    ASSERT_NE(pause, nullptr);
    pause->musicCallback(nullptr, RELEASED);
    EXPECT_EQ(audio->getMusicPath(), QvDataManager::getInstance()->_soundFiles[GameScene::LEVEL_MUSIC]);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

// Music that was off when the level began has nothing to resume: switching it on starts
// the level's music; off and on again resumes it where it was.
TEST_F(PlayPopupsTest, MusicSwitchStartsOrResumesTheLevelsMusic) {
    QvDataManager::getInstance()->_musicOn = false;
    GameScene* game = play(12);
    EXPECT_TRUE(audio->getMusicPath().empty());
    game->openPausePopup();
    auto* pause = dynamic_cast<PauseLayer*>(game->getChildByName("PauseLayer"));
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->_musicMark, nullptr);
    EXPECT_TRUE(pause->_musicMark->isVisible());
    pause->musicCallback(nullptr, RELEASED);
    EXPECT_TRUE(QvDataManager::getInstance()->_musicOn);
    EXPECT_FALSE(pause->_musicMark->isVisible());
    EXPECT_EQ(audio->getMusicPath(), QvDataManager::getInstance()->_soundFiles["fight_bgm"]);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    pause->musicCallback(nullptr, RELEASED);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->clearCalls();
    pause->musicCallback(nullptr, RELEASED);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->callsNamed("playBackgroundMusic").empty());

    audio->clearCalls();
    pause->soundCallback(nullptr, RELEASED);
    EXPECT_FALSE(QvDataManager::getInstance()->_soundOn);
    EXPECT_TRUE(pause->_soundMark->isVisible());
    EXPECT_TRUE(audio->callsNamed("playEffect").empty());  // the click comes only when switched on
    pause->soundCallback(nullptr, RELEASED);
    EXPECT_EQ(audio->callsNamed("playEffect").size(), 1u);
}

// Closing the first lesson starts the character a second later and shows the board's
// tutorial move; the help button's lesson again starts nothing new.
TEST_F(PlayPopupsTest, ClosingTheLessonStartsTheCharacterAndTheTutorialMoveOnce) {
    GameScene* game = play(1);
    ASSERT_NE(dynamic_cast<GuideLayer*>(game->getChildByName("GuideLayer")), nullptr) << logText();
    EXPECT_TRUE(game->_helpButton->isVisible());
    run(1.5f);
    EXPECT_EQ(game->_girl, nullptr);
    game->onKeyReleased();
    EXPECT_EQ(game->getChildByName("GuideLayer"), nullptr);
    EXPECT_TRUE(game->_board->_guideShown);
    run(0.9f);
    EXPECT_EQ(game->_girl, nullptr);
    run(0.2f);
    ASSERT_NE(game->_girl, nullptr);
    eng::Armature* girl = game->_girl;

    game->_board->cancelGuideTip();
    game->helpCallBack(nullptr, RELEASED);
    ASSERT_NE(game->getChildByName("GuideLayer"), nullptr);
    game->getChildByName("GuideLayer")->removeFromParent();
    run(1.2f);
    EXPECT_FALSE(game->_board->_guideShown);
    EXPECT_EQ(game->_girl, girl);
}

// A lesson that goes with its screen, on a replay or when the screen leaves, has no board
// left to act on and starts nothing.
TEST_F(PlayPopupsTest, LessonLeavingWithItsScreenActsOnNothing) {
    GameScene* game = play(2);
    ASSERT_NE(game->getChildByName("GuideLayer"), nullptr);
    game->restart();
    ASSERT_NE(game->getChildByName("GuideLayer"), nullptr);
    EXPECT_FALSE(game->_guideTipShown);
    run(1.2f);
    EXPECT_EQ(game->_girl, nullptr);
    game->retain();
    game->removeFromParent();
    EXPECT_FALSE(game->_guideTipShown);
    game->release();
}

TEST_F(PlayPopupsTest, OnlyLevelsWithALessonHaveTheHelpButton) {
    for (const GuideLesson& lesson : GUIDE_LESSONS) EXPECT_TRUE(GuideLayer::hasGuide(lesson.level)) << lesson.level;
    for (int level : {0, 8, 11, 60}) EXPECT_FALSE(GuideLayer::hasGuide(level)) << level;
    GameScene* game = play(12);
    EXPECT_FALSE(game->_helpButton->isVisible());
    EXPECT_EQ(GuideLayer::create(12), nullptr);
}

// The help button of every level with a lesson stands clear of the board: beside a board of
// seven columns under the jar, above a wider one.
TEST_F(PlayPopupsTest, TheHelpButtonIsBesideTheBoard) {
    for (const GuideLesson& lesson : GUIDE_LESSONS) {
        GameScene* game = play(lesson.level);
        eng::Node* button = game->_helpButton;
        const eng::Rect box = button->getBoundingBox();
        const eng::Vec2 low = button->getParent()->convertToWorldSpace(box.origin);
        EXPECT_TRUE(button->isVisible()) << lesson.level;
        EXPECT_FALSE(game->_board->coversWorldRect(eng::Rect(low.x, low.y, box.size.width, box.size.height))) << lesson.level;
        game->removeFromParent();
    }
}

}  // namespace
}  // namespace sftest
