/*
 * Turns a used item or the cross skill into marks on the board model and removes nothing itself.
 * Bomb and cross visit cells one by one through the same per-cell rule, the shovel has its own,
 * and the talisman hands over to the colour marking of the match rules. Collectables are left
 * unmarked, as are obstructions whose eliminateType is 3.
 */
#include "game/board/model/ItemRules.h"

#include <algorithm>

#include "game/board/model/BoardModel.h"
#include "game/board/model/MatchRules.h"

namespace {

// Obstructions of this kind are never taken by an item or a skill.
constexpr int ITEM_PROOF = 3;

}  // namespace

bool ItemRules::markByItem(BoardModel& model, QvItem item, int row, int col) {
    if (!board::inGrid(row, col) || !model.at(row, col).exists) return false;
    switch (item) {
        case QvItem::BOMB:
            // Clamping keeps the 3 by 3 block on the grid: a touch at row 0 covers rows 0 and 1
            // only.
            for (int r = std::max(row - 1, 0); r <= std::min(row + 1, board::GRID - 1); ++r) {
                for (int c = std::max(col - 1, 0); c <= std::min(col + 1, board::GRID - 1); ++c) {
                    markBlastCell(model, r, c);
                }
            }
            return true;
        case QvItem::SHOVEL: markShovel(model, row, col); return true;
        case QvItem::TALISMAN: {
            const ModelPiece& piece = model.at(row, col).piece;
            // Colour 0 joins no run, so markColour would mark nothing for it.
            if (piece.empty || piece.colour == 0) return false;
            MatchRules::markColour(model, piece.colour, nullptr);
            return true;
        }
        default: return false;
    }
}

// Only the running index is clamped, so the middle cell itself must lie in the grid.
void ItemRules::markCross(BoardModel& model, int row, int col) {
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, board::GRID - 1); ++r) markBlastCell(model, r, col);
    for (int c = std::max(col - 1, 0); c <= std::min(col + 1, board::GRID - 1); ++c) markBlastCell(model, row, c);
}

// The bomb and the cross take the cell's piece and the top of its stack only.
void ItemRules::markBlastCell(BoardModel& model, int row, int col) {
    ModelCell& cell = model.at(row, col);
    if (cell.exists && !cell.piece.empty && !cell.piece.collectable) cell.piece.marked = true;
    ModelObstruction* top = cell.top();
    // The top is marked even when the cell holds no piece.
    if (top && top->eliminateType != ITEM_PROOF) top->marked = true;
}

// The shovel digs the whole stack of its cell.
void ItemRules::markShovel(BoardModel& model, int row, int col) {
    ModelCell& cell = model.at(row, col);
    if (!cell.piece.empty && !cell.piece.collectable) cell.piece.marked = true;
    for (ModelObstruction& obstruction : cell.stack) {
        if (obstruction.eliminateType != ITEM_PROOF) obstruction.marked = true;
    }
}
