/*
 * Finds runs and tries swaps on the opening layout of a live board. To try a swap, two entries of
 * the grid are exchanged, the runs are read from a fresh model, and the entries are exchanged
 * back. Nothing may return between the two exchanges, or the board would keep the swapped layout.
 */
#include "game/board/levelcheck/LevelMoves.h"

#include <algorithm>
#include <utility>

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/MatchRules.h"

namespace {

constexpr int COLOUR_BOMB = 4;

}  // namespace

bool LevelMoves::hasPiece(board::Cell cell) const {
    if (!board::inGrid(cell.row, cell.col)) return false;
    const EliminateElement* piece = _board._elements[cell.row][cell.col];
    return piece && !piece->isEmptyCell();
}

// One copy of the board a search: the run test reads the model.
std::vector<LevelMoves::Run> LevelMoves::runs() const {
    const BoardModel model = _board.readModel();
    // The line walk below asks about cells one step outside the grid, so joins has to answer no
    // for them.
    auto same = [&model](int row, int col, int colour) { return MatchRules::joins(model, row, col, colour); };
    std::vector<Run> found;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const EliminateElement* piece = _board._elements[row][col];
            int colour = piece ? piece->_type : 0;
            if (!same(row, col, colour)) continue;
            for (bool across : {true, false}) {
                int dr = across ? 0 : 1, dc = across ? 1 : 0;
                // A run is recorded only from its left or bottom end. With one colour in columns 3
                // to 5, column 3 starts a run of length 3, while 4 and 5 are skipped. One cell can
                // start both a row and a column run.
                if (same(row - dr, col - dc, colour)) continue;  // not where the line starts
                int length = 1;
                while (same(row + dr * length, col + dc * length, colour)) ++length;
                if (length >= 3) found.push_back(Run{board::Cell{row, col}, length, across, colour});
            }
        }
    }
    return found;
}

bool LevelMoves::hasMove() { return _board.haveEliminateStep(); }

bool LevelMoves::canSwap(board::Cell a, board::Cell b) const {
    return _board.canMoveElement(a.row, a.col, b.row, b.col) == MapLayer::MOVE_OK;
}

bool LevelMoves::isCombination(board::Cell a, board::Cell b) const {
    // Both cells must hold a piece, as neither pointer is tested.
    const EliminateElement* x = _board._elements[a.row][a.col];
    const EliminateElement* y = _board._elements[b.row][b.col];
    return x->_effect == COLOUR_BOMB || y->_effect == COLOUR_BOMB || (x->_effect != 0 && y->_effect != 0);
}

void LevelMoves::exchange(board::Cell a, board::Cell b) {
    std::swap(_board._elements[a.row][a.col], _board._elements[b.row][b.col]);
}

std::set<board::Cell> LevelMoves::runCellsAfterSwap(board::Cell a, board::Cell b) {
    exchange(a, b);
    std::set<board::Cell> cells;
    for (const Run& run : runs()) {
        for (int i = 0; i < run.length; ++i) {
            board::Cell cell{run.start.row + (run.across ? 0 : i), run.start.col + (run.across ? i : 0)};
            // Names the cell where the piece stood before the swap: with a at (2, 3) and b at (2,
            // 4), a run cell at (2, 4) holds a's piece and is stored as (2, 3).
            cells.insert(cell == a ? b : cell == b ? a : cell);
        }
    }
    exchange(a, b);
    return cells;
}

bool LevelMoves::isStuck(const Run& run) const {
    for (int i = 0; i < run.length; ++i) {
        const int row = run.start.row + (run.across ? 0 : i);
        const int col = run.start.col + (run.across ? i : 0);
        const Obstruction* top = _board.getTopObstruction(row, col);
        // One piece without protection, or one top that its removal would mark, is enough for the
        // run not to be stuck.
        if (!top || !top->_protectElement || !_board.topsMarkedByRemoval(row, col).empty()) return false;
    }
    return true;
}

std::vector<std::pair<board::Cell, board::Cell>> LevelMoves::stuckRunSwaps() {
    std::vector<std::pair<board::Cell, board::Cell>> swaps;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const board::Cell a{row, col};
            // Looking only right and up tries each pair of neighbours once. At the edge b falls
            // outside the grid, and hasPiece turns it down before canSwap is asked.
            for (board::Cell b : {board::Cell{row, col + 1}, board::Cell{row + 1, col}}) {
                if (!hasPiece(a) || !hasPiece(b) || !canSwap(a, b)) continue;
                exchange(a, b);
                const std::vector<Run> found = runs();
                exchange(a, b);
                if (std::any_of(found.begin(), found.end(), [this](const Run& run) { return isStuck(run); })) {
                    swaps.emplace_back(a, b);
                }
            }
        }
    }
    return swaps;
}
