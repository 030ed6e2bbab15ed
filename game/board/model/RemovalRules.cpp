/*
 * Turns the marks a wave left on the board into removals and counts. One walk over the grid takes
 * each marked piece and then the marked tops above it, entering both in the Removal it returns and
 * in the model's own counters. Target counts go by id through LevelTargets. The marks steer the
 * whole walk, so they are cleared only after it.
 */
#include "game/board/model/RemovalRules.h"

#include <cstdlib>

#include "game/board/model/BoardModel.h"
#include "game/playerdata/LevelTargets.h"

Removal RemovalRules::removeMarked(BoardModel& model, bool drawGifts) {
    Removal removal;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            ModelCell& cell = model.at(row, col);
            // A mark on an empty cell takes nothing and scores nothing.
            if (cell.exists && cell.piece.marked && !cell.piece.empty) {
                removal.pieces.push_back(removePiece(cell.piece, model.counters, drawGifts));
                removal.pieces.back().cell = {row, col};
                removal.combo += PIECE_COMBO;
                removal.score += PIECE_SCORE;
                removal.skillCharge += PIECE_SKILL_CHARGE;
            }
            // Outside the piece check, so marked tops go even where the piece stays or the cell
            // has none.
            takeTops(model, {row, col}, removal);
        }
    }
    model.clearMarks();
    return removal;
}

RemovedPiece RemovalRules::removePiece(ModelPiece& piece, AttemptCounters& counters, bool drawGifts) {
    RemovedPiece removed;
    removed.id = piece.id;
    removed.special = piece.special;
    removed.gift = piece.gift;
    LevelTargets::countPiece(counters.collected, piece.id);
    counters.score += PIECE_SCORE;
    counters.skillCharge += PIECE_SKILL_CHARGE;
    if (removed.grantsGift() && drawGifts) removed.giftItem = drawGiftItem();
    // Reset last, because the id, special and gift above are read from the same piece.
    piece = ModelPiece();
    return removed;
}

QvItem RemovalRules::drawGiftItem() {
    // r runs from 0 to 9: 0 and 1 give the moves, 2 and 3 the bomb, 4 to 9 the shovel.
    long r = lrand48() % 10;
    if (r < 2) return QvItem::STEP_5;
    if (r < 4) return QvItem::BOMB;
    return QvItem::SHOVEL;
}

void RemovalRules::takeTops(BoardModel& model, board::Cell cell, Removal& removal) {
    auto& stack = model.at(cell).stack;
    // Stops at the first unmarked entry: with marks on the bottom and top of three, only the top
    // one goes.
    while (!stack.empty() && stack.back().marked) {
        removal.tops.push_back({cell, stack.back().id, stack.back().kind});
        LevelTargets::countObstruction(model.counters.collected, stack.back().id);
        stack.pop_back();
    }
}
