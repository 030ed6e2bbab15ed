/*
 * Plays each item, and the cross skill, on a small drawn board and compares the marks it leaves
 * with a second drawing. Each case is parsed into a fresh model, marked at one cell through
 * ItemRules and drawn back as text. Nothing is removed, so a marked piece still stands and shows
 * as x.
 */
#include "game/board/model/ItemRules.h"

#include <gtest/gtest.h>

#include "tests/game/board/model/ModelGrid.h"

namespace sftest {
namespace {

// Not an item: the case plays the cross skill.
constexpr QvItem CROSS_SKILL = static_cast<QvItem>(0);

// `at` is row then column, and row 0 is the last line of a drawing: {0, 0} in the first talisman
// case is the 1 below the 2, so colour 1 is taken.
struct ItemCase {
    const char* name;
    QvItem item;
    board::Cell at;
    const char* before;
    const char* after;
    bool applies;
};

const ItemCase ITEMS[] = {
    {"the bomb takes the pieces and tops around the cell, not the collectable", QvItem::BOMB, {1, 1},
     "1 2 3 4\n"
     "2 3p C 4\n"
     "3 4 1j 2\n",
     "x x x 4\n"
     "x xP C 4\n"
     "x x xJ 2\n",
     true},
    {"the shovel digs its cell only, the whole stack", QvItem::SHOVEL, {0, 1},
     "1 2j 3\n",
     "1 xJ 3\n",
     true},
    {"the talisman takes every piece of the touched piece's colour and the tops beside them", QvItem::TALISMAN, {0, 0},
     "2 1 3\n"
     "1 3s 1\n",
     "2 x 3\n"
     "x 3S x\n",
     true},
    {"the talisman takes nothing from a piece without a colour", QvItem::TALISMAN, {0, 0},
     "B 1 1\n",
     "B 1 1\n",
     false},
    {"no item applies off the board's cells", QvItem::BOMB, {0, 1},
     "1 . 1\n",
     "1 . 1\n",
     false},
    {"the cross takes the column and the row next to the cell", CROSS_SKILL, {1, 1},
     "1 2 3\n"
     "2 3 1\n"
     "3 1 2\n",
     "1 x 3\n"
     "x x x\n"
     "3 x 2\n",
     true},
};

TEST(ItemRulesTest, WhatEachItemMarks) {
    for (const ItemCase& c : ITEMS) {
        SCOPED_TRACE(c.name);
        BoardModel model = ModelGrid::parse(c.before);
        bool applies = true;
        // No result is taken from markCross(), so `applies` keeps its true and a cross case has to
        // expect true.
        if (c.item == CROSS_SKILL) ItemRules::markCross(model, c.at.row, c.at.col);
        else applies = ItemRules::markByItem(model, c.item, c.at.row, c.at.col);
        EXPECT_EQ(applies, c.applies);
        EXPECT_EQ(ModelGrid::gridOf(model, c.after), c.after);
    }
}

}  // namespace
}  // namespace sftest
