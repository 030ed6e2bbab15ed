/*
 * Checks which swaps the board allows, how taps and drags turn into a selection or a swap, and how
 * obstructions travel with swapped pieces. Rule checks call a bare board directly, while the touch
 * tests send input through `platform` to a board in a running scene and step it before they read
 * the result.
 */
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

using SwapTest = TurnTest;

// Fixture 202: a top wall on (3, 1), blockers that travel with their pieces on (1, 8) and
// (1, 9), a stop cell on (7, 5).
TEST_F(SwapTest, MoveCodes) {
    struct Case {
        int r1, c1, r2, c2;
        int code;
    };
    // A diagonal cell is no neighbour. An off-board source and an off-board target give different
    // codes. The wall between (3, 1) and (4, 1) stops the swap from both sides but leaves (3, 1)
    // free towards (2, 1), and the stop cell does not prevent a swap.
    const Case cases[] = {
        {5, 2, 5, 3, MapLayer::MOVE_OK},        {5, 2, 5, 4, MapLayer::MOVE_NOT_NEIGHBOURS},
        {5, 2, 6, 3, MapLayer::MOVE_NOT_NEIGHBOURS}, {0, 0, -1, 0, MapLayer::MOVE_TARGET_BLOCKED},
        {-1, 0, 0, 0, MapLayer::MOVE_BLOCKED},  {3, 1, 4, 1, MapLayer::MOVE_WALL},
        {4, 1, 3, 1, MapLayer::MOVE_WALL},      {3, 1, 2, 1, MapLayer::MOVE_OK},
        {1, 8, 1, 9, MapLayer::MOVE_OK},        {7, 5, 7, 6, MapLayer::MOVE_OK},
    };
    MapLayer* board = boardOnly(202);
    for (const Case& c : cases) {
        EXPECT_EQ(board->canMoveElement(c.r1, c.c1, c.r2, c.c2), c.code) << c.r1 << "," << c.c1 << " to " << c.r2
                                                                        << "," << c.c2;
    }
}

// Each case taps (or drags) from the first cell to the second and says what is selected
// after it and whether a swap started.
TEST_F(SwapTest, TapsAndDragsSelectOrSwap) {
    struct Case {
        const char* name;
        std::pair<int, int> from;
        std::pair<int, int> to;
        bool drag;
        std::pair<int, int> selected;  // (-1, -1): nothing
        bool swapping;
    };
    // A second tap on a distant piece moves the selection there, while one behind a wall leaves
    // the first piece selected. A drag that jumps two cells selects nothing.
    const Case cases[] = {
        {"the same piece again", {5, 2}, {5, 2}, false, {5, 2}, false},
        {"a piece two cells away", {5, 2}, {5, 4}, false, {5, 4}, false},
        {"a neighbour", {5, 2}, {5, 3}, false, {-1, -1}, true},
        {"a neighbour behind a wall", {3, 1}, {4, 1}, false, {3, 1}, false},
        {"a drag behind a wall", {3, 1}, {4, 1}, true, {3, 1}, false},
        {"a drag onto a neighbour", {5, 2}, {6, 2}, true, {-1, -1}, true},
        {"a drag two cells on", {5, 2}, {5, 4}, true, {-1, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLayer* board = start(202);
        const eng::Vec2 from = replay.cellCentre(c.from.first, c.from.second);
        const eng::Vec2 to = replay.cellCentre(c.to.first, c.to.second);
        if (c.drag) {
            platform.touchBegan(from);
            platform.touchMoved(to);
            platform.touchEnded(to);
        } else {
            platform.tap(from);
            platform.tap(to);
        }
        platform.step();
        EliminateElement* expected = c.selected.first < 0 ? nullptr : board->_elements[c.selected.first][c.selected.second];
        // Once a swap has started the selection is not compared, so the (-1, -1) in those rows is
        // never checked.
        if (!c.swapping) {
            EXPECT_EQ(board->_selected, expected);
        }
        EXPECT_EQ(board->_swapping, c.swapping);
        EXPECT_TRUE(replay.settle());
        // Even the swaps that start leave the count at 0 after the board has settled.
        EXPECT_EQ(replay.scene()->_movesUsed, 0);
    }
}

TEST_F(SwapTest, TouchesWhileTheBoardIsBusyDoNothing) {
    MapLayer* board = start(202);
    board->_settling = true;
    platform.tap(replay.cellCentre(5, 2));
    platform.step();
    EXPECT_EQ(board->_selected, nullptr);
    // Lifting the first flag before setting the second shows that either one alone blocks the tap.
    board->_settling = false;
    board->_touching = true;  // a popup holds the board
    platform.tap(replay.cellCentre(5, 2));
    platform.step();
    EXPECT_EQ(board->_selected, nullptr);
}

TEST_F(SwapTest, SwapCarriesObstructionsThatMove) {
    MapLayer* board = boardOnly(202);
    Obstruction* left = board->getTopObstruction(1, 8);
    Obstruction* right = board->getTopObstruction(1, 9);
    // The stacks change hands during the call, while the pictures need the returned 0.2 to arrive.
    // That is why the stacks are read at once and the position is read after the run.
    EXPECT_FLOAT_EQ(board->exchange(1, 8, 1, 9), 0.2f);
    EXPECT_EQ(board->getTopObstruction(1, 8), right);
    EXPECT_EQ(board->getTopObstruction(1, 9), left);
    platform.runFor(0.2f);
    // The target has no obstruction to give back, so the source stack ends empty and the moved
    // obstruction has its own column updated to 10.
    board->exchange(1, 9, 1, 10);  // onto a cell without one
    EXPECT_EQ(board->getTopObstruction(1, 10), left);
    EXPECT_TRUE(board->_obstructions[1][9].empty());
    EXPECT_EQ(left->_col, 10);
    platform.runFor(0.2f);
    EXPECT_EQ(left->getPosition(), cell(1, 10));
}

}  // namespace
}  // namespace sftest
