#include "engine/scene/Scene.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {
namespace {

using GameSceneTest = PlayTest;

TEST_F(GameSceneTest, InitInfoStartsTheCountsFromTheLevel) {
    GameScene* game = play(110);  // 20 moves, targets e3-5 e10-2 o7-4
    EXPECT_EQ(game->_curLevel, 110);
    EXPECT_EQ(game->_moves, 20);
    EXPECT_EQ(game->_targetTotal, 11);
    EXPECT_EQ(game->getRemainingTotal(), 11);
    EXPECT_EQ(game->_eliminated, (std::map<std::string, int>{{"e10", 0}, {"e3", 0}, {"o7", 0}}));

    game->_movesUsed = 7;
    game->_score = 900;
    game->_eliminated["e3"] = 4;
    game->initInfo(12, game->_targets);  // its own map: nothing is copied over itself
    EXPECT_EQ(game->_moves, 12);
    EXPECT_EQ(game->_movesUsed, 0);
    EXPECT_EQ(game->_score, 0);
    EXPECT_EQ(game->_targetTotal, 11);
    EXPECT_EQ(game->_targets.size(), 3u);
    EXPECT_EQ(game->_eliminated["e3"], 0);
}

// Collecting more of one target never makes up for another.
TEST_F(GameSceneTest, TargetsAreFinishedOnlyWhenEveryKeyIsCollected) {
    GameScene* game = play(110);
    struct Case {
        int e3, e10, o7;
        int remaining;
        int remainingE3;
    };
    const Case cases[] = {
        {0, 0, 0, 11, 5},
        {9, 0, 0, 6, 0},   // e3 over its count: 0 left of it, the others untouched
        {5, 2, 3, 1, 0},
        {5, 2, 4, 0, 0},
        {6, 3, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.e3 << " " << c.e10 << " " << c.o7);
        game->_eliminated = {{"e3", c.e3}, {"e10", c.e10}, {"o7", c.o7}};
        EXPECT_EQ(game->getRemainingTotal(), c.remaining);
        EXPECT_EQ(game->getRemainingCount("e3"), c.remainingE3);
        EXPECT_EQ(game->isTargetFinish(), c.remaining == 0);
    }
    EXPECT_EQ(game->getRemainingCount("e99"), 0);
}

// The board reports ids; the play screen counts them for the keys that name them: a piece
// for the first "e" key only, an obstruction for every "o" key.
TEST_F(GameSceneTest, RemovalsCountForTheKeysThatNameTheirIds) {
    GameScene* game = play(110);  // targets e3-5 e10-2 o7-4
    MapLayer* board = game->_board;
    board->_elements[0][2]->remove();  // id 3
    board->_elements[0][0]->remove();  // id 1: "e10" does not name it
    EXPECT_EQ(*game->collectPiece(10), "e10");
    EXPECT_EQ(game->collectPiece(7), nullptr);  // "o7" is not a piece's key
    game->collectObstruction(3);                // nor "e3" an obstruction's
    Obstruction* crate = board->_obstructions[0][0].front();  // id 7
    board->_obstructions[0][0].erase(board->_obstructions[0][0].begin());
    crate->remove();
    EXPECT_EQ(game->_eliminated, (std::map<std::string, int>{{"e10", 1}, {"e3", 1}, {"o7", 1}}));
    EXPECT_EQ(game->_score, 200);
    EXPECT_EQ(game->_skillEnergy, 2);
    EXPECT_EQ(game->_levelTaskCounts[TaskType::OBSTRUCTION_REMOVED], 1);
    int flying = 0;  // the copy of the target piece, in front of the board
    for (const eng::Node* child : game->getChildren()) flying += child->getLocalZOrder() == 12;
    EXPECT_EQ(flying, 1);
}

TEST_F(GameSceneTest, ASoundFileStartsAtMostOncePerFifthOfASecond) {
    GameScene* game = play(110);
    audio->clearCalls();
    game->playSoundEffect_2("sound/a.ogg");
    game->playSoundEffect_2("sound/a.ogg");
    game->playSoundEffect_2("sound/b.ogg");
    for (int frame = 0; frame < 11; ++frame) step();  // 0.183 s
    game->playSoundEffect_2("sound/a.ogg");
    EXPECT_EQ(audio->callsNamed("playEffect").size(), 2u);
    for (int frame = 0; frame < 2; ++frame) step();  // past 0.2 s
    game->playSoundEffect_2("sound/a.ogg");
    const auto played = audio->callsNamed("playEffect");
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], (eng::SilentAudioPlayer::Call{"playEffect", "sound/a.ogg", false, 1, 0, 1, 0, played[0].id}));
    EXPECT_EQ(played[1].path, "sound/b.ogg");
    EXPECT_EQ(played[2].path, "sound/a.ogg");

    QvDataManager::getInstance()->_soundOn = false;
    for (int frame = 0; frame < 13; ++frame) step();
    game->playSoundEffect_2("sound/a.ogg");
    EXPECT_EQ(audio->callsNamed("playEffect").size(), 3u);
}

// Without a JVM every banner call logs its failure line, and play goes on.
TEST_F(GameSceneTest, TheSceneOnStageHasTheBannerAndIsTheRunningOne) {
    eng::Scene* holder = GameScene::createScene(110);
    ASSERT_NE(holder, nullptr);
    auto* game = dynamic_cast<GameScene*>(holder->getChildByName("GameScene"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameScene::getRunningGameScene(), game);
    EXPECT_EQ(audio->getMusicPath(), "sound/fight_bgm.ogg");

    logLines.clear();
    scene->addChild(holder);
    EXPECT_EQ(linesWith("call_java can not call function:showBannerStatic"), 1);
    EXPECT_EQ(linesWith("closeBannerStatic"), 0);

    holder->removeFromParent();
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    EXPECT_EQ(linesWith("call_java can not call function:closeBannerStatic"), 1);
    EXPECT_EQ(audio->getMusicPath(), "sound/main_bgm.ogg");
}

// A play scene built while another is still leaving stays the running one.
TEST_F(GameSceneTest, AnOldSceneLeavingDoesNotClearTheNewOne) {
    GameScene* old = play(110);
    GameScene* next = play(110);
    old->removeFromParent();
    EXPECT_EQ(GameScene::getRunningGameScene(), next);
}

}  // namespace
}  // namespace sftest
