#include <gtest/gtest.h>

#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using DecidedAttemptTest = TurnTest;

// Once won, or out of moves with none bought, the board takes no swap; moves granted
// while out of moves open it again.
TEST_F(DecidedAttemptTest, ABoardTakesNoSwapOnceTheAttemptIsDecided) {
    MapLayer* board = start(204);  // one move, which wins
    GameScene* game = replay.scene();
    EXPECT_TRUE(replay.swap({0, 2, 0, 3}));
    ASSERT_EQ(board->_gameState, 1);
    EXPECT_FALSE(board->swapsAllowed());
    const int used = game->_movesUsed;
    const auto position = replay.boardHash();
    EXPECT_TRUE(replay.swap({0, 0, 0, 1}));
    EXPECT_EQ(game->_movesUsed, used);
    EXPECT_EQ(replay.boardHash(), position);

    board = start(201);
    game = replay.scene();
    game->_movesUsed = game->_moves - 1;
    paint(board, 6, 2, {". . 7", "7 7 .", ". . 8", "8 8 ."});
    EXPECT_TRUE(replay.swap({6, 4, 5, 4}));
    ASSERT_EQ(board->_gameState, 2);
    EXPECT_TRUE(replay.swap({4, 4, 3, 4}));
    EXPECT_EQ(game->getMovesLeft(), 0);
    game->_movesUsed -= 5;
    EXPECT_TRUE(board->swapsAllowed());
    game->giveUp();
    EXPECT_FALSE(board->swapsAllowed());
}

}  // namespace
}  // namespace sftest
