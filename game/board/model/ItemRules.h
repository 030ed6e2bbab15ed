#pragma once

#include "game/playerdata/QvItem.h"

class BoardModel;

// What an item or the cross skill marks on the board model around the touched cell; the
// marked pieces and obstructions go with the next removal.
class ItemRules {
public:
    // False when the item applies to nothing there: no cell, an item that does not take a
    // cell, or (talisman) a piece without a colour.
    static bool markByItem(BoardModel& model, QvItem item, int row, int col);
    // The cross runs down the column first, then along the row; the middle cell is marked
    // by both, which changes nothing.
    static void markCross(BoardModel& model, int row, int col);

private:
    static void markBlastCell(BoardModel& model, int row, int col);
    static void markShovel(BoardModel& model, int row, int col);
};
