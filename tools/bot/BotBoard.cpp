/*
 * Copies the live board's pieces and obstructions into a plain grid that the bot can rearrange
 * without changing the game. Reading goes cell by cell, first the obstruction stack, then the
 * piece; the copy keeps no pointer into the game, so it does not follow later changes on the
 * board. A swap acts on the copy alone, and the run test and the colour count then read what the
 * swap left there.
 */
#include "tools/bot/BotBoard.h"

#include <utility>

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/SpecialType.h"

namespace {

BotTop readObstruction(const Obstruction* obstruction) {
    BotTop top;
    if (!obstruction) return top;
    top.present = true;
    top.id = obstruction->_id;
    top.eliminateType = obstruction->_eliminateType;
    top.stops = obstruction->_stopElement;
    top.protects = obstruction->_protectElement;
    top.byEffect = obstruction->_canEliminatedByEffect;
    top.open = obstruction->_canThrough;
    top.moves = obstruction->_canMove;
    return top;
}

void readStack(const MapLayer& board, int row, int col, BotCell& cell) {
    const auto& stack = board._obstructions[row][col];
    // A collector counts wherever it lies in the stack; the other obstruction fields come from the
    // top two entries alone.
    for (const Obstruction* obstruction : stack) {
        if (obstruction->_specialType == COLLECTOR) cell.collector = true;
    }
    if (!stack.empty()) cell.top = readObstruction(stack.back());
    if (stack.size() > 1) cell.below = readObstruction(stack[stack.size() - 2]);
}

}  // namespace

BotBoard BotBoard::read(const MapLayer& board) {
    BotBoard model;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            BotCell& cell = model._cells[row][col];
            readStack(board, row, col, cell);
            const EliminateElement* piece = board._elements[row][col];
            // Without a piece object `exists` stays false and matches() rejects the cell, though
            // its obstructions have been read by now.
            if (!piece) continue;
            cell.exists = true;
            cell.picture = !piece->isEmptyCell();
            cell.id = piece->_id;
            cell.colour = piece->_type;
            cell.effect = piece->_effect;
            cell.collectable = piece->_canBeCollected;
        }
    }
    return model;
}

bool BotBoard::matches(int row, int col, int colour) const {
    if (colour == 0 || !board::inGrid(row, col)) return false;
    const BotCell& cell = _cells[row][col];
    return cell.exists && !cell.top.stops && cell.colour == colour;
}

void BotBoard::exchange(int r1, int c1, int r2, int c2) {
    BotCell& a = _cells[r1][c1];
    BotCell& b = _cells[r2][c2];
    std::swap(a.picture, b.picture);
    std::swap(a.id, b.id);
    std::swap(a.colour, b.colour);
    std::swap(a.effect, b.effect);
    std::swap(a.collectable, b.collectable);
    if (a.top.moves && b.top.moves) {
        std::swap(a.top, b.top);
    } else if (a.top.moves || b.top.moves) {
        BotCell& from = a.top.moves ? a : b;
        BotCell& to = a.top.moves ? b : a;
        // The old top must be saved before it is overwritten: with a travelling top on a and a
        // fixed one on b, b ends with a's top over its own, and a shows what lay below.
        to.below = to.top;
        to.top = from.top;
        from.top = from.below;
        from.below = BotTop();
    }
}

std::array<int, 10> BotBoard::colourCounts() const {
    std::array<int, 10> counts{};
    for (const auto& row : _cells) {
        for (const BotCell& cell : row) {
            // The upper bound keeps the index inside the ten counters.
            if (cell.exists && cell.picture && cell.colour > 0 && cell.colour < 10) ++counts[cell.colour];
        }
    }
    return counts;
}
