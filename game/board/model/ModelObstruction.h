#pragma once

#include "game/board/BoardCell.h"
#include "game/board/SpecialType.h"

// One obstruction of a cell's stack, as plain values. eliminateType says which removed
// piece marks it: 0 the piece in its own cell, 1 a piece in any of the four neighbours,
// 4 / 5 / 6 / 7 the piece directly above / to the right / below / to the left; any other
// value none (effects still may, when byEffect). A warp gate knows its partner: an
// entrance its exit, an exit its entrance, (-1, -1) when the level has none.
struct ModelObstruction {
    static constexpr int GATE_EXIT = 1;
    static constexpr int GATE_ENTRANCE = 2;
    // The colour changer: it recolours its piece at every quiet board and falls with it.
    static constexpr int COLOUR_CHANGER_ID = 12;

    int id = 0;
    SpecialType kind = OBSTRUCTION_PLAIN;
    int zorder = 0;
    int eliminateType = 0;
    bool canThrough = false;      // pieces fall into and out of the cell
    bool canMove = false;         // it travels with its piece when swapped
    bool byEffect = false;        // effects remove it
    bool protectsPiece = false;   // the piece survives being marked
    bool stopsPiece = false;      // the piece never joins a run
    bool canDown = false;         // it falls with its piece
    int gateType = 0;
    board::Cell partner;
    bool marked = false;
};
