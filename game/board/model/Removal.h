#pragma once

#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/GiftType.h"
#include "game/board/SpecialType.h"
#include "game/playerdata/QvItem.h"

// A piece one removal took off the board: what it was, and the item its gift drew (when
// it grants one and the removal drew it).
struct RemovedPiece {
    board::Cell cell;
    int id = 0;
    int special = 0;
    GiftType gift = GIFT_NONE;
    QvItem giftItem = QvItem::SHOVEL;

    bool grantsGift() const { return gift >= GIFT_1 && gift <= GIFT_3; }
};

// An obstruction one removal took off the top of its stack.
struct RemovedTop {
    board::Cell cell;
    int id = 0;
    SpecialType kind = OBSTRUCTION_PLAIN;
};

// What one removal pass took and what it counts. Pieces and tops are listed cell by cell,
// row 0 first; within a cell the piece goes first, then its marked tops from the top down.
struct Removal {
    std::vector<RemovedPiece> pieces;
    std::vector<RemovedTop> tops;
    // Every removed piece counts one for the turn's combo, one unit of skill charge and
    // the same score.
    int combo = 0;
    int skillCharge = 0;
    int score = 0;
};
