/*
 * Checks what taking the marked pieces and tops off a board leaves behind, lists and counts. Marks
 * come either from a drawing, through markAsDrawn(), or from an item, and removeMarked() then
 * changes the model in place and returns what went. The gift test also watches the lrand48()
 * sequence, which is shared by the whole process, so it seeds again before every part it compares.
 */
#include "game/board/model/RemovalRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/model/ItemRules.h"
#include "tests/game/board/model/ModelGrid.h"

namespace sftest {
namespace {

// Marks the pieces and tops drawn in capitals in `marks` (x a piece, a capital a top by
// its letter), a drawing of the same shape as the board.
void markAsDrawn(BoardModel& model, const std::string& marks) {
    // Blank lines are kept here, while ModelGrid::parse() skips them: one in `marks` would push
    // the rows drawn above it up by one.
    std::vector<std::string> lines;
    std::istringstream in(marks);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::istringstream tokens(lines[i]);
        int col = 0;
        for (std::string token; tokens >> token; ++col) {
            ModelCell& cell = model.at(static_cast<int>(lines.size() - 1 - i), col);
            // Marks are assigned, not just added, so a token without the letter clears them. "xPj"
            // marks the piece and the top p, and leaves j unmarked.
            cell.piece.marked = token.find('x') != std::string::npos;
            for (ModelObstruction& top : cell.stack) {
                top.marked = token.find(static_cast<char>(top.id - 'a' + 'A')) != std::string::npos;
            }
        }
    }
}

// `pieces` also fixes the expected combo, score and skill charge. Tops go from the end of the
// stack down to the first unmarked one: in "xPj" the j on top is unmarked, so the p under it stays
// and `tops` is 0.
struct RemovalCase {
    const char* name;
    const char* before;
    const char* marks;
    const char* after;
    int pieces;
    int tops;
};

const RemovalCase REMOVALS[] = {
    {"marked pieces leave empty cells; the tops they marked go", "1 2j 3\n", "x xJ 3\n", "_ _ 3\n", 2, 1},
    {"a marked empty cell counts nothing", "_ 1 2\n", "x x 2\n", "_ _ 2\n", 1, 0},
    {"marked tops go from the top down, all of them", "1pj 2\n", "1PJ 2\n", "1 2\n", 0, 2},
    {"a marked obstruction under an unmarked top stays, and loses its mark", "1pj 2\n", "xPj 2\n", "_pj 2\n", 1, 0},
};

TEST(RemovalRulesTest, WhatARemovalTakes) {
    for (const RemovalCase& c : REMOVALS) {
        SCOPED_TRACE(c.name);
        BoardModel model = ModelGrid::parse(c.before);
        markAsDrawn(model, c.marks);
        const Removal removal = RemovalRules::removeMarked(model);
        EXPECT_EQ(ModelGrid::gridOf(model, c.after), c.after);
        EXPECT_EQ(static_cast<int>(removal.pieces.size()), c.pieces);
        EXPECT_EQ(static_cast<int>(removal.tops.size()), c.tops);
        EXPECT_EQ(removal.combo, c.pieces);
        EXPECT_EQ(removal.score, c.pieces * RemovalRules::PIECE_SCORE);
        EXPECT_EQ(model.counters.skillCharge, c.pieces * RemovalRules::PIECE_SKILL_CHARGE);
    }
}

TEST(RemovalRulesTest, ListsCellByCellAndCountsTheTargets) {
    BoardModel model = ModelGrid::parse(
        "3 4 1j\n"
        "2 3p 4\n"
        "1 2 3\n");
    // Tops carry their letter's character code as id, so "o106" counts the j and "o112" the p. The
    // other keys are there to stay at 0.
    model.counters.collected = {{"e10", 0}, {"e3", 0}, {"e30", 0}, {"o106", 0}, {"o112", 0}, {"x106", 0}};
    ASSERT_TRUE(ItemRules::markByItem(model, QvItem::BOMB, 1, 1));
    const Removal removal = RemovalRules::removeMarked(model);
    ASSERT_EQ(removal.pieces.size(), 9u);
    // Strictly rising cells also prove that no cell is listed twice.
    for (size_t i = 1; i < removal.pieces.size(); ++i) EXPECT_LT(removal.pieces[i - 1].cell, removal.pieces[i].cell);
    EXPECT_EQ(removal.pieces[2].id, 3);
    // Pieces of id 3 count for "e3" alone (the first key naming 3), tops for every "o" key of theirs.
    const std::map<std::string, int> collected = {{"e10", 0}, {"e3", 3}, {"e30", 0},
                                                  {"o106", 1}, {"o112", 1}, {"x106", 0}};
    EXPECT_EQ(model.counters.collected, collected);
    EXPECT_EQ(model.counters.score, 9 * RemovalRules::PIECE_SCORE);
}

// Gifts draw their items as their pieces go, cell by cell; a look-ahead draws nothing.
TEST(RemovalRulesTest, GiftsDrawInCellOrder) {
    BoardModel model = ModelGrid::parse("1 2 3 4 5 6\n");
    for (int col : {1, 3, 4}) model.at(0, col).piece.gift = GIFT_2;
    BoardModel lookAhead = model;
    markAsDrawn(model, "x x x x x x\n");
    markAsDrawn(lookAhead, "x x x x x x\n");
    for (long seed : {1L, 7L, 42L}) {
        // The expected items are drawn straight from the seed, one for each of the three gifts.
        // `next` is the number that follows, so meeting it again after the removal shows that
        // exactly as many numbers were used.
        srand48(seed);
        std::vector<QvItem> expected;
        for (int i = 0; i < 3; ++i) expected.push_back(RemovalRules::drawGiftItem());
        const long next = lrand48();
        srand48(seed);
        // A removal empties the board it works on, so each seed gets its own copy of the marked
        // one.
        BoardModel board = model;
        std::vector<QvItem> drawn;
        for (const RemovedPiece& piece : RemovalRules::removeMarked(board).pieces) {
            if (piece.grantsGift()) drawn.push_back(piece.giftItem);
        }
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(lrand48(), next);
        srand48(seed);
        BoardModel ahead = lookAhead;
        // With false no gift may draw: the next number has to be the first one after seeding.
        RemovalRules::removeMarked(ahead, false);
        const long afterLookAhead = lrand48();
        srand48(seed);
        EXPECT_EQ(afterLookAhead, lrand48());
    }
}

}  // namespace
}  // namespace sftest
