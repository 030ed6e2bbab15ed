#include <gtest/gtest.h>

#include "engine/scene/Armature.h"
#include "game/play/GameScene.h"
#include "tests/game/play/EndTest.h"

namespace sftest {
namespace {

using GameSceneGirlTest = EndTest;

// What each movement end plays: queued reactions first (a new one replaces one still
// waiting), then what follows the appearance, else the same movement again. Starts and
// loop ends change nothing.
TEST_F(GameSceneGirlTest, EachMovementEndPlaysTheNextOfTheQueue) {
    GameScene* game = play(12);
    game->initgirl();
    eng::Armature* girl = game->_girl;
    ASSERT_NE(girl, nullptr) << logText();
    EXPECT_EQ(girl->getAnimation()->getCurrentMovementIndex(), 3);
    auto end = [&](eng::MovementEventType type = eng::MovementEventType::COMPLETE) {
        game->animationEvent_witch(girl, type, "");
        EXPECT_EQ(girl->getAnimation()->getCurrentMovementIndex(), game->_girlCurrent);
        return game->_girlCurrent;
    };
    EXPECT_EQ(end(), 0);
    EXPECT_EQ(end(), 0);
    game->girlControl(7, 0);
    EXPECT_EQ(end(eng::MovementEventType::START), 0);
    EXPECT_EQ(end(eng::MovementEventType::LOOP_COMPLETE), 0);
    EXPECT_EQ(end(), 7);
    EXPECT_EQ(end(), 0);
    game->girlControl(4, 4);
    game->girlControl(8, 0);
    EXPECT_EQ(end(), 8);
    EXPECT_EQ(end(), 0);
    game->girlControl(1, 2);
    EXPECT_EQ(end(), 1);
    EXPECT_EQ(end(), 2);
    EXPECT_EQ(end(), 2);
    game->initgirl();
    EXPECT_EQ(game->_girl, girl);
}

// A board left waiting: after GIRL_IDLE_ROUNDS idle movements in a row she rests in the
// last pose (nothing plays, so she asks for no frames); the player's move or a reaction
// wakes her at once.
TEST_F(GameSceneGirlTest, SheRestsAfterIdlingAWhileAndAMoveOrAReactionWakesHer) {
    GameScene* game = play(12);
    game->initgirl();
    eng::Armature* girl = game->_girl;
    ASSERT_NE(girl, nullptr) << logText();
    auto idleUntilRest = [&] {
        for (int round = 0; round < GameScene::GIRL_IDLE_ROUNDS; ++round) {
            EXPECT_TRUE(girl->getAnimation()->isPlaying()) << "round " << round;
            girl->getAnimation()->update(10.0f);
        }
        EXPECT_FALSE(girl->getAnimation()->isPlaying());
        EXPECT_EQ(girl->getAnimation()->getCurrentMovementIndex(), 0);
    };
    game->animationEvent_witch(girl, eng::MovementEventType::COMPLETE, "");
    idleUntilRest();
    game->spendMove();
    EXPECT_TRUE(girl->getAnimation()->isPlaying());
    idleUntilRest();
    game->girlControl(7, 0);
    EXPECT_EQ(girl->getAnimation()->getCurrentMovementIndex(), 7);
    EXPECT_TRUE(girl->getAnimation()->isPlaying());
    game->animationEvent_witch(girl, eng::MovementEventType::COMPLETE, "");
    EXPECT_EQ(girl->getAnimation()->getCurrentMovementIndex(), 0);
    EXPECT_TRUE(girl->getAnimation()->isPlaying());
}

// In real time: a reaction queued before she exists plays once her appearance is over,
// which needs movements that play once.
TEST_F(GameSceneGirlTest, AReactionQueuedBeforeSheAppearsFollowsTheAppearance) {
    GameScene* game = play(12);
    game->girlControl(7, 0);
    run(GameScene::GIRL_START_SECONDS + 0.1f);
    ASSERT_NE(game->_girl, nullptr);
    EXPECT_EQ(game->_girl->getParent(), game->_root);
    EXPECT_EQ(game->_girlCurrent, 3);
    run(1.5f);
    EXPECT_EQ(game->_girlCurrent, 7);
    run(1.5f);
    EXPECT_EQ(game->_girlCurrent, 0);

    game->restart();
    EXPECT_EQ(game->_girl, nullptr);
    EXPECT_EQ(game->_girlFirst, -1);
    run(GameScene::GIRL_START_SECONDS + 0.1f);
    EXPECT_NE(game->_girl, nullptr);
}

}  // namespace
}  // namespace sftest
