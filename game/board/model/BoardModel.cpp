/*
 * Carries out the operations on the board's plain cells: searching the stacks, clearing marks,
 * swapping two cells and dumping the state as text. The last entry of a stack is its top, which
 * exchange relies on when it moves obstructions. The dumps only read the cells, so taking one does
 * not change the board.
 */
#include "game/board/model/BoardModel.h"

#include <cstdio>
#include <string>
#include <utility>

bool BoardModel::hasKind(SpecialType kind) const {
    for (const auto& row : _cells) {
        for (const ModelCell& cell : row) {
            if (cell.hasKind(kind)) return true;
        }
    }
    return false;
}

std::array<int, BoardModel::SPAWN_COLOURS> BoardModel::spawnWeights(const eng::TmxProperties& level) {
    std::array<int, SPAWN_COLOURS> weights{};
    for (int colour = 1; colour <= SPAWN_COLOURS; ++colour) {
        // Colours count from 1 and the array from 0, so "e_9" lands at index 8.
        weights[colour - 1] = level["e_" + std::to_string(colour)].asInt();
    }
    return weights;
}

void BoardModel::clearMarks() {
    for (auto& row : _cells) {
        for (ModelCell& cell : row) {
            cell.piece.marked = false;
            for (ModelObstruction& obstruction : cell.stack) obstruction.marked = false;
        }
    }
}

void BoardModel::exchange(board::Cell a, board::Cell b) {
    ModelCell& first = at(a);
    ModelCell& second = at(b);
    std::swap(first.piece, second.piece);
    const bool firstMoves = first.top() && first.top()->canMove;
    const bool secondMoves = second.top() && second.top()->canMove;
    if (firstMoves && secondMoves) {
        std::swap(first.stack.back(), second.stack.back());
    } else if (firstMoves || secondMoves) {
        // Just one top travels, so the stack heights change: stacks 1, 2 and 3 with 2 travelling
        // become 1 and 3, 2. Passing the same cell twice cannot lead here, as both flags are then
        // equal.
        ModelCell& from = firstMoves ? first : second;
        ModelCell& to = firstMoves ? second : first;
        // The top is copied across before the pop, which destroys the original.
        to.stack.push_back(from.stack.back());
        from.stack.pop_back();
    }
}

std::string BoardModel::pieceLines() const {
    std::string text;
    for (int row = board::GRID - 1; row >= 0; --row) {
        for (const ModelCell& cell : _cells[row]) {
            char part[48] = "   -";
            const ModelPiece& p = cell.piece;
            // A cell that does not exist keeps the dash set above.
            if (cell.exists) std::snprintf(part, sizeof part, " %d%d%d", p.colour, p.special, p.marked ? 1 : 0);
            text += part;
        }
        text += "\n";
    }
    return text;
}

std::string BoardModel::topLines() const {
    std::string text;
    for (int row = board::GRID - 1; row >= 0; --row) {
        for (const ModelCell& cell : _cells[row]) {
            char part[48] = "  -";
            const ModelObstruction* top = cell.top();
            if (top) std::snprintf(part, sizeof part, " %d%d", top->id, top->canMove ? 1 : 0);
            text += part;
        }
        text += "\n";
    }
    return text;
}
