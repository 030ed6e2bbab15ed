#include "game/board/levelcheck/LevelMoves.h"

#include <cstdlib>
#include <utility>

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"

namespace {

constexpr int COLOUR_BOMB = 4;
// The hint search's order of directions: up, down, left, right.
constexpr int DIRECTIONS[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

}  // namespace

LevelMoves::LevelMoves(const MapLayer& board) : _board(board) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const EliminateElement* piece = board._elements[row][col];
            if (piece) _pieces[row][col] = Piece{true, piece->isEmptyCell(), piece->_type, piece->_effect};
        }
    }
}

bool LevelMoves::hasPiece(LevelCell cell) const {
    return board::inGrid(cell.row, cell.col) && at(cell).present && !at(cell).empty;
}

// The board's test for a piece joining a run of `colour`: the piece's colour, in a cell
// whose top obstruction does not keep it out of runs.
bool LevelMoves::same(int row, int col, int colour) const {
    if (colour == 0 || !board::inGrid(row, col)) return false;
    const Piece& piece = _pieces[row][col];
    const Obstruction* top = _board.getTopObstruction(row, col);
    return piece.present && piece.type == colour && !(top && top->_stopElement);
}

int LevelMoves::lineLength(int row, int col, int dr, int dc) const {
    int colour = _pieces[row][col].type;
    int length = 0;
    while (same(row + dr * length, col + dc * length, colour)) ++length;
    return length;
}

std::vector<LevelMoves::Run> LevelMoves::runs() const {
    std::vector<Run> found;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            int colour = _pieces[row][col].type;
            if (!same(row, col, colour)) continue;
            for (bool across : {true, false}) {
                int dr = across ? 0 : 1, dc = across ? 1 : 0;
                if (same(row - dr, col - dc, colour)) continue;  // not where the line starts
                int length = lineLength(row, col, dr, dc);
                if (length >= 3) found.push_back(Run{LevelCell{row, col}, length, across, colour});
            }
        }
    }
    return found;
}

bool LevelMoves::movable(LevelCell cell) const {
    if (!hasPiece(cell)) return false;
    const Obstruction* top = _board.getTopObstruction(cell.row, cell.col);
    return !top || top->_canThrough || top->_canMove;
}

bool LevelMoves::wallBetween(LevelCell a, LevelCell b) const {
    auto wall = [this](LevelCell cell, SpecialType side) { return _board.findStick(cell.row, cell.col, side) != nullptr; };
    if (b.row == a.row + 1) return wall(a, WALL_TOP) || wall(b, WALL_BOTTOM);
    if (b.row == a.row - 1) return wall(a, WALL_BOTTOM) || wall(b, WALL_TOP);
    if (b.col == a.col + 1) return wall(a, WALL_RIGHT) || wall(b, WALL_LEFT);
    return wall(a, WALL_LEFT) || wall(b, WALL_RIGHT);
}

bool LevelMoves::canSwap(LevelCell a, LevelCell b) const {
    if (!movable(a) || std::abs(a.row - b.row) + std::abs(a.col - b.col) != 1) return false;
    return movable(b) && !wallBetween(a, b);
}

bool LevelMoves::isCombination(LevelCell a, LevelCell b) const {
    const Piece& x = at(a);
    const Piece& y = at(b);
    return x.effect == COLOUR_BOMB || y.effect == COLOUR_BOMB || (x.effect != 0 && y.effect != 0);
}

// The hint search counts a line through the cell without row 0 (downwards) and column 0
// (leftwards); three or more is a run.
bool LevelMoves::hintLine(LevelCell cell) const {
    int colour = at(cell).type;
    for (bool vertical : {true, false}) {
        int dr = vertical ? 1 : 0, dc = vertical ? 0 : 1;
        int count = 0;
        for (int r = cell.row, c = cell.col; (vertical ? r : c) >= 1 && same(r, c, colour); r -= dr, c -= dc) ++count;
        for (int r = cell.row, c = cell.col; same(r, c, colour); r += dr, c += dc) ++count;
        if (count - 1 >= 3) return true;
    }
    return false;
}

bool LevelMoves::swapMakesSomething(LevelCell a, LevelCell b) {
    std::swap(at(a), at(b));
    bool run = hintLine(a) || hintLine(b);
    std::swap(at(a), at(b));
    return run || isCombination(a, b);
}

std::vector<LevelMoves::Move> LevelMoves::hintMoves() {
    std::vector<Move> moves;
    for (int row = 1; row < board::GRID - 1; ++row) {
        for (int col = 1; col < board::GRID - 1; ++col) {
            for (const auto& step : DIRECTIONS) {
                LevelCell from{row, col}, to{row + step[0], col + step[1]};
                if (canSwap(from, to) && swapMakesSomething(from, to)) moves.push_back(Move{from, to});
            }
        }
    }
    return moves;
}

std::set<LevelCell> LevelMoves::runCellsAfterSwap(LevelCell a, LevelCell b) {
    std::swap(at(a), at(b));
    std::set<LevelCell> cells;
    for (const Run& run : runs()) {
        for (int i = 0; i < run.length; ++i) {
            LevelCell cell{run.start.row + (run.across ? 0 : i), run.start.col + (run.across ? i : 0)};
            cells.insert(cell == a ? b : cell == b ? a : cell);
        }
    }
    std::swap(at(a), at(b));
    return cells;
}
