#include "game/board/MapLayer.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using MatchTest = TurnTest;

constexpr int RUN_COLOUR = 7;  // the fixture boards use colours 1 to 5

using board::Cell;

void paintCells(MapLayer* board, const std::vector<Cell>& cells, int colour) {
    for (Cell cell : cells) board->_elements[cell.row][cell.col]->changeType(colour, colour);
}

// Which shape leaves which special where: a swap cell of the run that places it, else the
// run's first (leftmost or lowest) cell; the special stays, the rest of the shape goes.
TEST_F(MatchTest, RunShapesPlaceTheirSpecial) {
    struct Case {
        const char* name;
        std::vector<Cell> shape;
        Cell swapFrom;
        Cell swapTo;
        Cell special;
        int kind;
    };
    const Cell none{-1, -1};
    const Case cases[] = {
        {"row of 4 swapped into", {{5, 2}, {5, 3}, {5, 4}, {5, 5}}, {6, 4}, {5, 4}, {5, 4}, 1},
        {"row of 4 fallen into place", {{5, 2}, {5, 3}, {5, 4}, {5, 5}}, none, none, {5, 2}, 1},
        {"column of 4 swapped into", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, {4, 2}, {4, 3}, {4, 3}, 2},
        {"column of 4 fallen into place", {{2, 3}, {3, 3}, {4, 3}, {5, 3}}, none, none, {2, 3}, 2},
        {"L of two runs of 3", {{2, 3}, {2, 4}, {2, 5}, {3, 3}, {4, 3}}, none, none, {2, 3}, 3},
        {"T swapped at its stem", {{4, 2}, {4, 3}, {4, 4}, {3, 3}, {2, 3}}, {3, 4}, {3, 3}, {3, 3}, 3},
        {"column of 4 across a row", {{3, 2}, {3, 3}, {3, 4}, {1, 3}, {2, 3}, {4, 3}}, none, none, {1, 3}, 3},
        {"row of 5", {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}}, none, none, {6, 1}, 4},
        {"row of 5 swapped into", {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}}, {7, 3}, {6, 3}, {6, 3}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(201);
        paintCells(board, c.shape, RUN_COLOUR);
        EXPECT_EQ(board->eliminate(c.swapFrom.row, c.swapFrom.col, c.swapTo.row, c.swapTo.col), 1);
        Cells expected;
        for (Cell cell : c.shape) {
            if (cell.row != c.special.row || cell.col != c.special.col) expected.emplace(cell.row, cell.col);
        }
        EXPECT_EQ(marked(board), expected);
        const EliminateElement* special = board->_elements[c.special.row][c.special.col];
        EXPECT_EQ(special->_effect, c.kind);
        EXPECT_EQ(special->_pendingEffect, 0);
        int specials = 0;
        for (const auto& row : board->_elements) {
            for (const EliminateElement* piece : row) specials += piece->_effect > 0 ? 1 : 0;
        }
        EXPECT_EQ(specials, 1);
        if (c.kind == 4) {
            EXPECT_EQ(special->_id, EliminateElement::COLOUR_BOMB_ID);
            EXPECT_EQ(special->_type, 0);
        }
        board->removeFromParent();
    }
}

// P has come to (5, 5) and Q to (5, 6); the sweep is centred on Q's cell.
TEST_F(MatchTest, SwappedSpecialsCombine) {
    struct Case {
        const char* name;
        std::string p;
        std::string q;
        Cells swept;
    };
    Cells colourThree;  // the fixture's colour at (5, 6)
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if ((row + 2 * col) % 5 + 1 == 3) colourThree.emplace(row, col);
        }
    }
    const Case cases[] = {
        {"two line clearers", "8/1", "9/2", joined(block(5, 5, 0, 10), block(0, 10, 6, 6))},
        {"two row clearers", "8/2", "9/2", joined(block(5, 5, 0, 10), block(0, 10, 6, 6))},
        {"column clearer and area bomb", "8/1", "9/3", block(0, 10, 5, 7)},
        {"row clearer and area bomb", "8/3", "9/2", block(4, 6, 0, 10)},
        {"two area bombs", "8/3", "9/3", block(3, 6, 4, 8)},
        {"colour bomb and a plain piece", "B", "3", joined(colourThree, {{5, 5}})},
        {"two colour bombs", "B", "B", block(0, 10, 0, 10)},
        {"colour bomb and a collectable", "B", "C", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(201);
        paint(board, 5, 5, {c.p + " " + c.q});
        EXPECT_EQ(board->eliminate(5, 5, 5, 6), c.swept.empty() ? 0 : 1);
        EXPECT_EQ(marked(board), c.swept);
        board->removeFromParent();
    }
}

// Every piece of the row clearer's colour turns into a row clearer and goes off; the
// swapped pair's own effects do not (row 5 stays).
TEST_F(MatchTest, ColourBombWithRowClearerFiresEveryPieceOfItsColour) {
    MapLayer* board = start(201);
    paint(board, 5, 5, {"B 6/2"});
    for (Cell cell : std::vector<Cell>{{2, 1}, {2, 8}, {8, 4}}) board->_elements[cell.row][cell.col]->changeType(6, 6);
    EliminateElement* bomb = board->_elements[5][5];
    std::vector<EliminateElement*> expectedTargets = {board->_elements[2][1], board->_elements[2][8],
                                                      board->_elements[5][6], board->_elements[8][4]};

    EXPECT_EQ(board->eliminate(5, 5, 5, 6), 1);
    EXPECT_EQ(bomb->_bombTargets, expectedTargets);
    for (const EliminateElement* target : expectedTargets) EXPECT_EQ(target->_effect, 2);
    EXPECT_EQ(marked(board), joined(joined(block(2, 2, 0, 10), block(8, 8, 0, 10)), {{5, 5}, {5, 6}}));
    EXPECT_FLOAT_EQ(board->superEffect(), 1.0f);  // its last target is a special now
}

// A partner that never matches (colour 0) is a colour like any other: every piece of it
// goes, another colour bomb among them (which then fires a colour of its own); a
// collectable has no colour and stays.
TEST_F(MatchTest, ColourBombWithAColourlessPieceTakesEveryColourlessPiece) {
    MapLayer* board = boardOnly(201);
    paint(board, 5, 5, {"B"});
    paint(board, 8, 8, {"B"});
    paint(board, 1, 1, {"C"});
    board->_elements[5][6]->changeType(7, 0);
    board->_elements[2][2]->changeType(8, 0);
    EliminateElement* bomb = board->_elements[5][5];
    const std::vector<EliminateElement*> taken = {board->_elements[2][2], board->_elements[5][6],
                                                  board->_elements[8][8]};
    EXPECT_EQ(board->eliminate(5, 5, 5, 6), 1);
    EXPECT_EQ(bomb->_bombTargets, taken);
    const Cells cells = marked(board);
    for (auto cell : Cells{{5, 5}, {5, 6}, {2, 2}, {8, 8}}) EXPECT_EQ(cells.count(cell), 1u) << cell.first;
    EXPECT_EQ(cells.count({1, 1}), 0u);
    EXPECT_FALSE(board->_elements[8][8]->_bombTargets.empty());
}

TEST_F(MatchTest, LoneColourBombWaitsShorterForPlainTargets) {
    MapLayer* board = start(201);
    paint(board, 5, 5, {"B"});
    board->_elements[5][5]->_marked = true;
    EXPECT_EQ(board->eliminate(-1, -1, -1, -1), 1);
    EliminateElement* bomb = board->_elements[5][5];
    ASSERT_FALSE(bomb->_bombTargets.empty());
    const int colour = bomb->_bombTargets.front()->_type;
    for (const EliminateElement* target : bomb->_bombTargets) EXPECT_EQ(target->_type, colour);
    EXPECT_EQ(bomb->_bombTargets.size(), 24u);  // 121 cells, one colour in five, less the bomb's own
    EXPECT_FLOAT_EQ(board->superEffect(), 0.4f);
}

// Fixture 202: a blocker protects (5, 5), a stop cell is at (7, 5).
TEST_F(MatchTest, ProtectionSparesAPieceButTheWaveCounts) {
    MapLayer* board = boardOnly(202);
    paintCells(board, {{5, 4}, {5, 5}, {5, 6}}, RUN_COLOUR);
    EXPECT_EQ(board->eliminate(-1, -1, -1, -1), 1);
    EXPECT_EQ(marked(board), (Cells{{5, 4}, {5, 6}}));

    for (auto& row : board->_elements) {
        for (EliminateElement* piece : row) piece->_marked = false;
    }
    board->_elements[5][4]->changeType(1, 1);  // the run is broken; only the protected piece is hit
    board->_elements[5][5]->_marked = true;
    EXPECT_EQ(board->eliminate(-1, -1, -1, -1), 1);
    EXPECT_TRUE(marked(board).empty());
}

TEST_F(MatchTest, StopCellJoinsNoRunAndFiresNoCombination) {
    MapLayer* board = boardOnly(202);
    paintCells(board, {{6, 5}, {7, 5}, {8, 5}}, RUN_COLOUR);
    EXPECT_EQ(board->eliminate(-1, -1, -1, -1), 0);
    paint(board, 7, 5, {"8/1 9/2"});
    EXPECT_EQ(board->eliminate(7, 6, 7, 5), 0);
    EXPECT_EQ(board->eliminate(7, 5, 7, 6), 0);
    EXPECT_TRUE(marked(board).empty());
}

TEST_F(MatchTest, CollectableSurvivesItsClearedRow) {
    MapLayer* board = boardOnly(201);
    paint(board, 5, 2, {". . . . 8", "C . . . 8/2", ". . . . 8"});
    EXPECT_EQ(board->eliminate(-1, -1, -1, -1), 1);
    Cells row = block(4, 4, 0, 10);
    row.erase({4, 2});
    EXPECT_EQ(marked(board), joined(row, {{3, 6}, {5, 6}}));
    EXPECT_TRUE(board->_elements[4][2]->_canBeCollected);
}

}  // namespace
}  // namespace sftest
