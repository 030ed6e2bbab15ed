#include "tools/bot/WaveSimulator.h"

#include <utility>

#include "tests/tools/bot/BotTest.h"

namespace sftest {
namespace {

class WaveSimulatorTest : public BotTest {
protected:
    struct Real {
        bool productive = false;
        int removed = 0;
        std::array<int, 5> made{};
        int topsMarked = 0;
    };

    // What the board's own rules mark for the swap, the grid exchanged as the hint search
    // does it (no animation).
    static Real realWave(MapLayer* board, int r1, int c1, int r2, int c2) {
        std::array<std::array<int, board::GRID>, board::GRID> kinds{};
        for (int row = 0; row < board::GRID; ++row)
            for (int col = 0; col < board::GRID; ++col)
                if (const EliminateElement* piece = board->_elements[row][col]) kinds[row][col] = piece->_effect;
        std::swap(board->_elements[r1][c1], board->_elements[r2][c2]);
        std::swap(kinds[r1][c1], kinds[r2][c2]);
        Real real;
        real.productive = board->eliminate(r1, c1, r2, c2) == 1;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                const EliminateElement* piece = board->_elements[row][col];
                if (const Obstruction* top = board->getTopObstruction(row, col)) real.topsMarked += top->_marked;
                if (!piece) continue;
                if (piece->_marked && !piece->isEmptyCell()) ++real.removed;
                if (!piece->_marked && kinds[row][col] == 0 && piece->_effect > 0) ++real.made[piece->_effect];
            }
        }
        return real;
    }

    static int topsMarked(const WaveOutcome& outcome) {
        int count = 0;
        for (const auto& [id, n] : outcome.obstructionsById) count += n;
        return count;
    }
};

struct WaveCase {
    const char* name;
    int level;
    int top;
    int left;
    std::vector<std::string> rows;  // painted over a board without any run (TurnTest::paint)
    int r1, c1, r2, c2;
    int removed;  // what the board removes, as a check on the case itself
};

// Colours 5 and 6 are painted over the 2 x 2 blocks of colours 1 to 4, so that no run
// forms but the painted one.
const WaveCase CASES[] = {
    {"three", 201, 6, 2, {". . 5", "5 5 ."}, 6, 4, 5, 4, 3},
    {"four leaves a column clearer", 201, 6, 2, {". . 5", "5 5 . 5"}, 6, 4, 5, 4, 3},
    {"corner leaves an area bomb", 201, 6, 2, {". . 5", "5 5 .", ". . 5", ". . 5"}, 6, 4, 5, 4, 4},
    {"five leaves a colour bomb", 201, 6, 2, {". . 5", "5 5 . 5 5"}, 6, 4, 5, 4, 4},
    {"a caught column clearer fires", 201, 6, 2, {". . 5", "5/1 5 ."}, 6, 4, 5, 4, 13},
    {"two line clearers cross", 201, 5, 5, {"5/1 6/2"}, 5, 5, 5, 6, 21},
    {"area bomb and row clearer clear three rows", 201, 5, 5, {"5/3 6/2"}, 5, 5, 5, 6, 33},
    // The 36 pieces of colour 1 in the blocks, the painted one and the bomb.
    {"colour bomb takes a colour", 201, 5, 5, {"B 1"}, 5, 5, 5, 6, 38},
    {"protection spares a piece", 202, 6, 4, {". . 5", "5 5 ."}, 6, 6, 5, 6, 2},
    {"a stop cell joins no run", 202, 8, 4, {". 5 .", "5 . 5"}, 8, 5, 7, 5, 0},
};

TEST_F(WaveSimulatorTest, PredictsWhatTheBoardMarks) {
    for (const WaveCase& c : CASES) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(c.level);
        paintWithoutMoves(board);
        paint(board, c.top, c.left, c.rows);
        const WaveOutcome predicted = WaveSimulator::simulate(board->readModel(), c.r1, c.c1, c.r2, c.c2);
        const Real real = realWave(board, c.r1, c.c1, c.r2, c.c2);
        EXPECT_EQ(real.removed, c.removed);
        EXPECT_EQ(predicted.removed, real.removed);
        EXPECT_EQ(predicted.made, real.made);
        EXPECT_EQ(topsMarked(predicted), real.topsMarked);
        EXPECT_EQ(predicted.productive, real.productive);
        board->removeFromParent();
    }
}

}  // namespace
}  // namespace sftest
