// The marks that effects put on obstruction tops, and how stacks lose their marked tops:
// what every crate, ice and jelly level rests on.
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using ObstructionMarksTest = TurnTest;
using Cells = std::set<std::pair<int, int>>;

// A plain obstruction pushed on the cell's stack, as a level's group would put it there;
// its id goes to `removed` when it is removed.
Obstruction* stackOn(MapLayer* board, int row, int col, int id, int eliminateType, bool byEffect,
                     std::vector<int>* removed = nullptr) {
    Obstruction* obstruction = Obstruction::create(id, row, col, eliminateType, true, false, byEffect, false, 102,
                                                   OBSTRUCTION_PLAIN, false, false);
    if (removed) obstruction->_onRemoved = [removed, id] { removed->push_back(id); };
    board->_obstructions[row][col].push_back(obstruction);
    board->_container->addChild(obstruction);
    return obstruction;
}

Cells markedTops(const MapLayer* board) {
    Cells cells;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const Obstruction* top = board->getTopObstruction(row, col);
            if (top && top->_marked) cells.emplace(row, col);
        }
    }
    return cells;
}

// Fixture 201 (colours (row + 2 col) % 5 + 1) with jelly that only effects clear, one top
// that nothing clears in column 5, and a crate that its own cell's removed piece marks, on
// a piece of colour 3. The specials go off from (5, 5), or are swapped at (5, 5) and (5, 6).
TEST_F(ObstructionMarksTest, EffectsAndCombinationsMarkTheTopsEffectsClear) {
    const Cells jelly = {{0, 5}, {9, 5}, {3, 5}, {5, 0}, {5, 10}, {4, 4}, {6, 6}, {0, 6}};
    struct Case {
        const char* name;
        std::string pieces;  // at (5, 5) and (5, 6)
        bool swapped;
        Cells tops;
    };
    const Case cases[] = {
        {"column clearer", "3/1", false, {{0, 5}, {9, 5}, {3, 5}}},  // not the fixed top at (7, 5)
        {"row clearer", "3/2", false, {{5, 0}, {5, 10}}},
        {"area bomb", "3/3", false, {{4, 4}, {6, 6}}},
        {"two line clearers", "8/1 9/2", true, {{5, 0}, {5, 10}, {0, 6}, {6, 6}}},
        {"column clearer and area bomb", "8/1 9/3", true, {{0, 5}, {9, 5}, {3, 5}, {0, 6}, {6, 6}}},  // columns 5 to 7
        // Each piece of the colour marks tops as a removed piece does: the crate, not the
        // jelly on (0, 6), which is of that colour too.
        {"colour bomb and a plain piece", "B 3", true, {{0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayer* board = boardOnly(201);
        for (auto [row, col] : jelly) stackOn(board, row, col, 6, 9, true);
        stackOn(board, 7, 5, 4, 9, false);
        stackOn(board, 0, 1, 5, 0, false);
        paint(board, 5, 5, {c.pieces});
        if (!c.swapped) board->_elements[5][5]->_marked = true;
        EXPECT_EQ(board->eliminate(c.swapped ? 5 : -1, c.swapped ? 5 : -1, c.swapped ? 5 : -1, c.swapped ? 6 : -1), 1);
        EXPECT_EQ(markedTops(board), c.tops);
        board->removeFromParent();
    }
}

// Marked tops go one after another down the stack; a marked obstruction under an unmarked
// top waits for that top to go.
TEST_F(ObstructionMarksTest, StacksLoseTheirMarkedTopsFromTheTopDown) {
    MapLayer* board = boardOnly(201);
    std::vector<int> removed;
    Obstruction* bothLower = stackOn(board, 2, 2, 11, 9, true, &removed);
    stackOn(board, 2, 2, 12, 9, true, &removed);
    Obstruction* coveredLower = stackOn(board, 2, 3, 13, 9, true, &removed);
    Obstruction* coveredTop = stackOn(board, 2, 3, 14, 9, true, &removed);
    Obstruction* bareLower = stackOn(board, 2, 4, 15, 9, true, &removed);
    stackOn(board, 2, 4, 16, 9, true, &removed);
    bothLower->_marked = true;
    board->getTopObstruction(2, 2)->_marked = true;
    coveredLower->_marked = true;
    board->getTopObstruction(2, 4)->_marked = true;
    board->doEliminate();
    EXPECT_TRUE(board->_obstructions[2][2].empty());
    EXPECT_EQ(board->_obstructions[2][3], (std::vector<Obstruction*>{coveredLower, coveredTop}));
    EXPECT_EQ(board->_obstructions[2][4], std::vector<Obstruction*>{bareLower});
    EXPECT_FALSE(bareLower->_marked);
    EXPECT_EQ(removed, (std::vector<int>{12, 11, 16}));
}

}  // namespace
}  // namespace sftest
