#include "game/board/model/TurnActions.h"

#include <gtest/gtest.h>

#include "game/board/model/ObstructionKinds.h"
#include "game/board/model/RemovalRules.h"
#include "tests/game/board/model/ModelGrid.h"

namespace sftest {
namespace {

// A basket on each cell of row 0 marked 'b' in `baskets`.
BoardModel withBaskets(const char* grid, const char* baskets) {
    BoardModel model = ModelGrid::parse(grid);
    for (int col = 0; baskets[col] != '\0'; ++col) {
        if (baskets[col] == 'b') model.at(0, col).stack.push_back(ObstructionKinds::fixed(COLLECTOR, 3, 0));
    }
    return model;
}

// Collectors stand in row 0 with no piece of their own (drawn as an empty cell); they take
// the cupcake right above them, nothing else.
TEST(TurnActionsTest, CollectorsTakeTheCupcakeAboveThem) {
    BoardModel model = withBaskets(
        "C C 1 C\n"
        "C 2 C _\n"
        "_ _ _ _\n",
        "bbbb");
    model.counters.collected = {{"e50", 0}};
    const std::vector<RemovedPiece> taken = TurnActions::collectAfterFall(model);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].cell, (board::Cell{1, 0}));
    EXPECT_EQ(taken[1].cell, (board::Cell{1, 2}));
    const BoardModel before = withBaskets("C C 1 C\nC 2 C _\n_ _ _ _\n", "bbbb");
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(model.at(1, col).piece.empty, col != 1) << col;
        EXPECT_EQ(model.at(2, col).piece.id, before.at(2, col).piece.id) << col;
    }
    EXPECT_EQ(model.counters.collected.at("e50"), 2);
    EXPECT_EQ(model.counters.score, 2 * RemovalRules::PIECE_SCORE);
    EXPECT_FALSE(TurnActions::collects(model, {0, 0}));
}

}  // namespace
}  // namespace sftest
