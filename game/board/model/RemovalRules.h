#pragma once

#include "game/board/BoardCell.h"
#include "game/board/model/Removal.h"

struct AttemptCounters;
class BoardModel;
struct ModelPiece;

// Taking what a wave marked off the board model, and what it counts. The counts go to the
// model's counters too (score, skill charge, the targets' collected counts); a gift draws
// its item from lrand48 as the piece goes, so the draws follow the pieces cell by cell.
class RemovalRules {
public:
    static constexpr int PIECE_SCORE = 100;
    static constexpr int PIECE_SKILL_CHARGE = 1;
    static constexpr int PIECE_COMBO = 1;

    // Every marked piece that is not an empty cell, and the marked tops of every stack one
    // by one from the top (a marked obstruction under an unmarked top stays); then no mark
    // is left. `drawGifts` false leaves the gifts' items undrawn (a look-ahead).
    static Removal removeMarked(BoardModel& model, bool drawGifts = true);
    // One piece taken off, counted into `counters`, and left an empty cell: a piece of a
    // wave, or one taken off outside a wave (a basket collecting it). Its cell is the
    // caller's to fill in.
    static RemovedPiece removePiece(ModelPiece& piece, AttemptCounters& counters, bool drawGifts = true);
    // The item a gift grants: 20 % five moves, 20 % a bomb, 60 % a shovel.
    static QvItem drawGiftItem();

private:
    static void takeTops(BoardModel& model, board::Cell cell, Removal& removal);
};
