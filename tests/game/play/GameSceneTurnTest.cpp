#include "engine/ui/LoadingBar.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using VerdictTest = TurnTest;

// The three-star rule of at least 40 % of the budget left and the two-star rule of 20 %,
// at their edges and for every budget up to 1000 moves.
TEST_F(VerdictTest, StarsByMovesLeft) {
    struct Case {
        int left, moves, stars;
    };
    const Case cases[] = {{8, 20, 3}, {7, 20, 2}, {4, 20, 2}, {3, 20, 1}, {0, 20, 1},
                          {2, 5, 3},  {1, 5, 2},  {6, 15, 3}, {25, 20, 3}, {0, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(GameScene::starsFor(c.left, c.moves), c.stars) << c.left << "/" << c.moves;
    for (int moves = 1; moves <= 1000; ++moves) {
        for (int left = 0; left <= moves; ++left) {
            int expected = 5 * left >= 2 * moves ? 3 : 5 * left >= moves ? 2 : 1;
            ASSERT_EQ(GameScene::starsFor(left, moves), expected) << left << "/" << moves;
        }
    }
}

// Fixture 204 has one move, fixture 205 five: the swap meets the only target (e1-3) and
// leaves nothing the bonus could hit, so the win comes at once either way.
TEST_F(VerdictTest, MeetingTheLastTargetWins) {
    struct Case {
        int level;
        int stars;
    };
    for (const Case& c : {Case{204, 1}, Case{205, 3}}) {
        SCOPED_TRACE(c.level);
        MapLayer* board = start(c.level);
        EXPECT_TRUE(replay.swap({0, 2, 0, 3}));
        GameScene* game = replay.scene();
        EXPECT_EQ(game->_movesUsed, 1);
        EXPECT_TRUE(game->_gameOver);
        EXPECT_EQ(board->_gameState, 1);
        EXPECT_EQ(game->_stars, c.stars);
        EXPECT_EQ(game->_girlFirst, 8);  // the win's reaction
    }
}

TEST_F(VerdictTest, BonusTurnsEveryMoveLeftIntoAHit) {
    MapLayer* board = start(201, 5);
    GameScene* game = replay.scene();
    game->_eliminated["e1"] = 99;
    paint(board, 6, 2, {". . 7", "7 7 ."});
    EXPECT_TRUE(replay.swap({6, 4, 5, 4}));
    EXPECT_EQ(game->_stars, 3);
    EXPECT_EQ(game->getMovesLeft(), 0);
    EXPECT_EQ(board->_gameState, 1);
    EXPECT_EQ(game->_girlFirst, 8);
    EXPECT_FLOAT_EQ(game->_starBar->getPercent(), 100.0f);
    for (const auto& row : board->_elements) {
        for (const EliminateElement* piece : row) EXPECT_FALSE(piece->_sprite && piece->_effect > 0);
    }
}

TEST_F(VerdictTest, OutOfMovesOpensTheOfferAndGivingUpLosesOnce) {
    MapLayer* board = start(201);
    GameScene* game = replay.scene();
    game->_movesUsed = game->_moves - 1;
    paint(board, 6, 2, {". . 7", "7 7 ."});
    EXPECT_TRUE(replay.swap({6, 4, 5, 4}));
    EXPECT_EQ(board->_gameState, 2);
    EXPECT_FALSE(game->_gameOver);

    game->giveUp();
    EXPECT_EQ(board->_gameState, 3);
    EXPECT_TRUE(game->_gameOver);
    EXPECT_EQ(game->_girlFirst, 1);
    game->_girlFirst = -1;
    game->giveUp();
    EXPECT_EQ(game->_girlFirst, -1);
}

TEST_F(VerdictTest, DecidedAttemptOnlyRefreshes) {
    start(201);
    GameScene* game = replay.scene();
    game->_eliminated["e1"] = 99;
    game->updateInfo();
    EXPECT_EQ(game->_stars, 3);
    game->_movesUsed = game->_moves;
    game->updateInfo();
    EXPECT_EQ(game->_stars, 3);
    EXPECT_EQ(replay.board()->_gameState, 1);
}

// Fixture 207's only target asks for none: won at the first verdict, and the star bar
// has nothing to divide by.
// A target of count 0 would be met before the first move and win three stars; left out,
// it leaves this level with no target at all, so the level is refused.
TEST_F(VerdictTest, ATargetOfNoneIsNoTargetAndCannotWin) {
    GameScene* game = play(207);
    EXPECT_FALSE(game->_board->isLevelLoaded());
    EXPECT_TRUE(logged("target token \"e1-0\" is not KEY-COUNT"));
    EXPECT_TRUE(game->_targets.empty());
    EXPECT_EQ(game->_moves, 0);
    EXPECT_EQ(game->_stars, 0);
}

TEST_F(VerdictTest, RestartPlaysTheLevelAfreshInTheSameScene) {
    MapLayer* board = start(201);
    GameScene* game = replay.scene();
    paint(board, 6, 2, {". . 7", "7 7 ."});
    EXPECT_TRUE(replay.swap({6, 4, 5, 4}));
    ASSERT_GT(game->_score, 0);
    game->restart();
    EXPECT_EQ(GameScene::getRunningGameScene(), game);
    EXPECT_NE(game->_board, nullptr);
    EXPECT_EQ(game->_score, 0);
    EXPECT_EQ(game->_movesUsed, 0);
    EXPECT_EQ(game->_skillEnergy, 0);
    EXPECT_EQ(game->_moves, 20);
    EXPECT_EQ(game->_eliminated, (std::map<std::string, int>{{"e1", 0}}));
    EXPECT_FALSE(game->_gameOver);
    EXPECT_EQ(game->_board->_gameState, 0);
    EXPECT_TRUE(replay.settle());
}

}  // namespace
}  // namespace sftest
