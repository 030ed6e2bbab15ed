#include "game/board/model/MatchRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/game/board/model/ModelGrid.h"

namespace sftest {
namespace {

constexpr int NO_BOMB_COLOUR = -1;

struct WaveCase {
    const char* name;
    const char* before;  // the board after the swap's exchange
    board::Cell a;       // where the swap started and where it went; (-1, -1) for none
    board::Cell b;
    const char* after;   // marks, specials made and tops marked
    bool removes;
    int made;            // the kind of special made, 0 for none
    bool combined;
    int fired;
};

// Each board is small, at the bottom left of the grid; the rest has no cells.
const WaveCase WAVES[] = {
    {"a run of three goes with the jelly under it",
     "2 3 2 3\n"
     "1 1j 1 2\n",
     {}, {},
     "2 3 2 3\n"
     "x xJ x 2\n",
     true, 0, false, 0},
    {"four in a row leave a column clearer on the swap cell",
     "2 3 2 3 2\n"
     "1 1 1 1 2\n",
     {0, 2}, {1, 2},
     "2 3 2 3 2\n"
     "x x 1| x 2\n",
     true, 1, false, 0},
    {"five in a row leave a colour bomb on the swap cell",
     "2 3 2 3 2\n"
     "1 1 1 1 1\n",
     {0, 3}, {1, 3},
     "2 3 2 3 2\n"
     "x x x B x\n",
     true, 4, false, 0},
    {"crossing runs leave an area bomb where they cross",
     "1 2 3\n"
     "1 2 3\n"
     "1 1 1\n",
     {}, {},
     "x 2 3\n"
     "x 2 3\n"
     "1+ x x\n",
     true, 3, false, 0},
    {"a row clearer sweeps its row; the cage spares its piece, the collectable stays",
     "2 3 2 3 2\n"
     "1- 1p 1 C 4\n",
     {}, {},
     "2 3 2 3 2\n"
     "x 1P x C x\n",
     true, 0, false, 1},
    {"a colour bomb swapped with a piece takes every piece of its colour",
     "2 1 2 1\n"
     "3 B 1 2\n",
     {0, 1}, {0, 2},
     "2 x 2 x\n"
     "3 x x 2\n",
     true, 0, true, 0},
    {"two line clearers swapped clear the row and the column of the cell swapped onto",
     "2 3 4 2\n"
     "3 1| 1- 4\n"
     "2 4 2 3\n",
     {1, 1}, {1, 2},
     "2 3 x 2\n"
     "x x x x\n"
     "2 4 x 3\n",
     true, 0, true, 0},
    {"a colour bomb caught in a sweep goes off with the colour it is given",
     "2 5 2 5\n"
     "1- B 3 2\n"
     "1 4 3 5\n"
     "1 5 4 4\n",
     {}, {},
     "x 5 x 5\n"
     "x x x x\n"
     "x 4 3 5\n"
     "x 5 4 4\n",
     true, 0, false, 2},
    {"a top that stops its piece breaks the run, and a wave of nothing leaves no mark",
     "1 1s 1\n",
     {}, {},
     "1 1s 1\n",
     false, 0, false, 0},
};

TEST(MatchRulesTest, WavesOnTextGrids) {
    for (const WaveCase& c : WAVES) {
        SCOPED_TRACE(c.name);
        BoardModel model = ModelGrid::parse(c.before);
        const WaveMarks marks = MatchRules::markWave(model, c.a, c.b, [](const BoardModel&) { return 2; });
        EXPECT_EQ(ModelGrid::gridOf(model, c.after), c.after);
        EXPECT_EQ(marks.removes, c.removes);
        for (int kind = 1; kind <= 4; ++kind) EXPECT_EQ(marks.made[kind], kind == c.made ? 1 : 0) << kind;
        EXPECT_EQ(marks.combined, c.combined);
        EXPECT_EQ(marks.fired, c.fired);
    }
}

// The targets a colour bomb took are listed for the board's beams, in the order it took them.
TEST(MatchRulesTest, AColourBombListsItsTargets) {
    BoardModel model = ModelGrid::parse(
        "2 1 2 1\n"
        "3 B 1 2\n");
    const WaveMarks marks = MatchRules::markWave(model, {0, 1}, {0, 2}, [](const BoardModel&) { return 2; });
    ASSERT_EQ(marks.bombs.size(), 1u);
    EXPECT_EQ(marks.bombs[0].bomb, (board::Cell{0, 1}));
    EXPECT_EQ(marks.bombs[0].targets, (std::vector<board::Cell>{{0, 2}, {1, 1}, {1, 3}}));
}

// A bomb that goes off alone draws a cell (row, then column) and takes the colour of the
// first piece with one from there, or of the last before it: two draws, no more.
TEST(MatchRulesTest, TheBoardsBombColourDrawsTwiceAndLooksBothWays) {
    BoardModel model;
    EXPECT_EQ(MatchRules::drawBombColour(model), NO_BOMB_COLOUR);
    model = ModelGrid::parse("7 _ B C\n");
    for (long seed : {1L, 5L, 99L}) {
        srand48(seed);
        lrand48();
        lrand48();
        const long third = lrand48();
        srand48(seed);
        EXPECT_EQ(MatchRules::drawBombColour(model), 7);
        EXPECT_EQ(lrand48(), third);
    }
}

// The swap moves the pieces; a top that travels goes along onto the other stack.
TEST(MatchRulesTest, TheExchangeTakesTravellingTopsAlong) {
    BoardModel model = ModelGrid::parse("1m 2j 3m 4m\n");
    model.exchange({0, 0}, {0, 1});
    model.exchange({0, 2}, {0, 3});
    EXPECT_EQ(ModelGrid::gridOf(model, 1, 4), "2 1jm 4m 3m\n");
}

}  // namespace
}  // namespace sftest
