/*
 * Checks level 1: its opening board and scripted tutorial move, its pictures and creators, its
 * refill, and what follows a first swap. The opening board is copied into a plain grid of types,
 * so a swap can be tried there without moving real pieces. The last test plays real swaps instead,
 * starting the level afresh for each swap and seed.
 */
#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using Level1Test = BoardTest;

using Grid = std::array<std::array<int, board::GRID>, board::GRID>;

// Zero covers both a missing piece and a piece whose type is 0, so runStarts skips the two alike.
Grid colours(const MapLayer* board) {
    Grid grid{};
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const EliminateElement* piece = board->_elements[row][col];
            grid[row][col] = piece ? piece->_type : 0;
        }
    }
    return grid;
}

// The first cell of every line of three equal colours, across and up.
std::vector<std::pair<int, int>> runStarts(const Grid& grid) {
    std::vector<std::pair<int, int>> starts;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            int colour = grid[row][col];
            if (colour == 0) continue;
            // The bounds tests come first, so the reads two cells ahead stay inside the grid.
            bool across = col + 2 < board::GRID && grid[row][col + 1] == colour && grid[row][col + 2] == colour;
            bool up = row + 2 < board::GRID && grid[row + 1][col] == colour && grid[row + 2][col] == colour;
            // A longer run gives several starts: four equal colours on columns 2 to 5 list columns
            // 2 and 3. A cell that starts a run both ways is listed once.
            if (across || up) starts.emplace_back(row, col);
        }
    }
    return starts;
}

TEST_F(Level1Test, TutorialMoveIsTheOnlyRunItMakes) {
    GameScene* game = play(1);
    MapLayer* board = game->_board;
    ASSERT_TRUE(board->isLevelLoaded());
    EXPECT_GT(game->_moves, 0);
    EXPECT_FALSE(game->_targets.empty());

    ASSERT_EQ(board->_guideElements.size(), 3u);
    EXPECT_EQ(board->_guideElements[0], board->_elements[6][3]);
    EXPECT_EQ(board->_guideElements[1], board->_elements[7][3]);
    EXPECT_EQ(board->_guideElements[2], board->_elements[9][3]);
    EXPECT_EQ(board->_guideFrom, board->_elements[9][3]);
    EXPECT_EQ(board->_guideTo, board->_elements[8][3]);

    Grid grid = colours(board);
    EXPECT_TRUE(runStarts(grid).empty());
    // The piece from row 9 joins rows 6 and 7, making a run on rows 6 to 8. Expecting one start
    // also rules out a second run made elsewhere by the swap.
    std::swap(grid[9][3], grid[8][3]);
    EXPECT_EQ(runStarts(grid), (std::vector<std::pair<int, int>>{{6, 3}}));
    EXPECT_NE(grid[5][3], grid[6][3]);  // exactly three
}

TEST_F(Level1Test, PiecesHavePicturesAndColumnsHaveCreators) {
    MapLayer* board = boardOnly(1);
    int pieces = 0;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const EliminateElement* piece = board->_elements[row][col];
            if (!piece) continue;
            ++pieces;
            ASSERT_NE(piece->_sprite, nullptr);
            EXPECT_NE(piece->_sprite->getTexture(), nullptr) << row << "," << col;
        }
    }
    EXPECT_EQ(pieces, static_cast<int>(board->_stencil->getChildrenCount()));
    // A column without a single piece needs no creator; the others must have one on row 10.
    for (int col = 0; col < board::GRID; ++col) {
        bool used = false;
        for (int row = 0; row < board::GRID; ++row) used = used || board->_elements[row][col];
        if (!used) continue;
        const Obstruction* top = board->findStick(10, col, CREATOR);
        EXPECT_NE(top, nullptr) << "column " << col;
    }
    // Spawning draws a number from 1 to 100, so weights adding up to 100 give every draw a colour.
    int weights = 0;
    for (int colour = 1; colour <= 9; ++colour) weights += board->_levelProps["e_" + std::to_string(colour)].asInt();
    EXPECT_EQ(weights, 100);
}

TEST_F(Level1Test, ClearedTutorialRunIsRefilledFromAbove) {
    MapLayer* board = play(1, 42)->_board;
    // Takes off the three cells the tutorial run would fill, without playing the swap.
    for (int row : {6, 7, 8}) board->_elements[row][3]->remove();
    board->down();
    EXPECT_TRUE(emptyCells(board).empty());
    // The cells are already full after down(), but the pieces still have to travel: 4 steps take
    // 0.5 s.
    platform.runFor(board->getMaxElementStep() * 0.1f + 0.1f);
    for (int row = 0; row < board::GRID; ++row) {
        if (const EliminateElement* piece = board->_elements[row][3]) {
            EXPECT_EQ(piece->getPosition(), cell(row, 3));
            EXPECT_TRUE(piece->isVisible());
        }
    }
}

class Level1TurnTest : public TurnTest {
protected:
    // Plays `swap` as the first move of level 1 seeded `seed`; false when it is no move
    // there (a cell without a piece, or the board swapped it back).
    bool opensWith(const TurnReplay::Swap& swap, long seed) {
        // Each call starts the level again, so the swap is played on an untouched board.
        const MapLayer* board = start(1, seed);
        if (!board::inGrid(swap.r2, swap.c2) || !board->_elements[swap.r1][swap.c1] ||
            !board->_elements[swap.r2][swap.c2])
            return false;
        return replay.swap(swap) && replay.scene()->_movesUsed == 1;
    }
};

// Whatever a new player opens with instead of the hand's move, and whatever falls in, the
// board keeps a move: the first swap never ends in "No more moves!".
TEST_F(Level1TurnTest, NoFirstSwapEndsInAReshuffle) {
    constexpr long SEEDS = 12;
    int openings = 0;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            for (const TurnReplay::Swap swap : {TurnReplay::Swap{row, col, row + 1, col}, {row, col, row, col + 1}}) {
                // The first seed that refuses the swap ends its loop, so an impossible swap costs
                // one start instead of twelve.
                for (long seed = 1; seed <= SEEDS && opensWith(swap, seed); ++seed) {
                    openings += seed == 1;
                    EXPECT_EQ(replay.scene()->_reshuffleNotices, 0)
                        << "swap " << row << "," << col << " - " << swap.r2 << "," << swap.c2 << ", seed " << seed;
                }
            }
        }
    }
    // Without this floor the test would pass even if no swap were accepted.
    EXPECT_GE(openings, 3);  // the hand's move and others
}

}  // namespace
}  // namespace sftest
