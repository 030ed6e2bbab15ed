// Falling and refill: the fall is planned at once, pass by pass; each moved piece gets its
// waypoints padded with wait markers so that all pieces of pass k start together, k - 1
// steps of 0.1 s after the fall began.
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/WarpGate.h"

namespace {

// Nested fills of one fall. A board without a ring of warp gates needs at most one per
// cell; a ring whose cells are all empty would recurse for ever.
constexpr int MAX_FALL_DEPTH = 4 * board::GRID * board::GRID;
constexpr int SPAWN_WEIGHTS = 9;

}  // namespace

int MapLayer::getRdElementIDCanCreate() {
    long draw = lrand48() % 100 + 1;
    long long sum = 0;
    for (int colour = 1; colour <= SPAWN_WEIGHTS; ++colour) {
        sum += _levelProps["e_" + std::to_string(colour)].asInt();
        if (sum >= draw) return colour;
    }
    return 1;
}

void MapLayer::down() {
    for (auto& row : _elements) {
        for (EliminateElement* piece : row) {
            if (piece) piece->_fallStep = 0;
        }
    }
    _maxElementStep = 0;
    _fallCutShort = false;
    for (;;) {
        std::vector<Cell> cells = cellsToFill();
        _somethingFell = false;
        _maxElementStep += 1;
        if (cells.empty()) break;
        for (Cell cell : cells) downOnce(cell.row, cell.col);
        if (!_somethingFell) break;
        if (_maxElementStep >= MAX_FALL_PASSES) {
            eng::log("level file \"%s\": the fall still moves after %d passes (warp gates in a ring?); it stops here",
                     levelFile(_level).c_str(), MAX_FALL_PASSES);
            break;
        }
    }
}

// Empty cells whose own top lets pieces in, row 0 first, left to right.
std::vector<MapLayer::Cell> MapLayer::cellsToFill() const {
    std::vector<Cell> cells;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const EliminateElement* piece = _elements[row][col];
            const Obstruction* top = getTopObstruction(row, col);
            if (piece && piece->isEmptyCell() && (!top || top->_canThrough)) cells.push_back({row, col});
        }
    }
    return cells;
}

void MapLayer::downOnce(int row, int col) {
    const EliminateElement* piece = board::inGrid(row, col) ? _elements[row][col] : nullptr;
    if (!piece || !piece->isEmptyCell()) return;
    if (_fallDepth >= MAX_FALL_DEPTH) {
        if (!_fallCutShort) {
            eng::log("level file \"%s\": warp gates feed each other in a ring; the fall stops there",
                     levelFile(_level).c_str());
        }
        _fallCutShort = true;
        return;
    }
    ++_fallDepth;
    int side = (lrand48() & 1) ? 1 : -1;
    const Obstruction* above = getTopObstruction(row + 1, col);
    if (findWarpGate(row, col, WarpGate::EXIT)) {
        fillFromGate(row, col);
    } else if (above && above->_specialType == CREATOR) {
        spawnInto(row, col);
    } else if (canFeedStraight(row, col)) {
        fillFrom(row + 1, col, row, col);
    } else if (canFeedDiagonal(row, col, col + side)) {
        fillFrom(row + 1, col + side, row, col);
    } else if (canFeedDiagonal(row, col, col - side)) {
        fillFrom(row + 1, col - side, row, col);
    }
    --_fallDepth;
}

// A cell lets pieces through when nothing is on it or its top lets them pass or falls too.
bool MapLayer::isOpen(int row, int col) const {
    const Obstruction* top = getTopObstruction(row, col);
    return !top || top->_canThrough || top->_canDown;
}

bool MapLayer::hasWall(int row, int col, SpecialType wall) const { return findStick(row, col, wall) != nullptr; }

bool MapLayer::canFeedStraight(int row, int col) const {
    int above = row + 1;
    return board::inGrid(above, col) && _elements[above][col] && isOpen(above, col) && !hasWall(row, col, WALL_TOP) &&
           !hasWall(above, col, WALL_BOTTOM) && !findWarpGate(above, col, WarpGate::ENTRANCE);
}

// From (row + 1, fromCol) into (row, col): open, not an entrance, and no wall on the way
// down nor on the two facing edges between the columns.
bool MapLayer::canFeedDiagonal(int row, int col, int fromCol) const {
    int above = row + 1;
    if (!board::inGrid(above, fromCol) || !_elements[above][fromCol] || !isOpen(above, fromCol) ||
        findWarpGate(above, fromCol, WarpGate::ENTRANCE)) {
        return false;
    }
    if (hasWall(above, fromCol, WALL_BOTTOM) || hasWall(row, fromCol, WALL_TOP)) return false;
    if (fromCol == col + 1) return !hasWall(row, col, WALL_RIGHT) && !hasWall(row, fromCol, WALL_LEFT);
    return !hasWall(row, col, WALL_LEFT) && !hasWall(row, fromCol, WALL_RIGHT);
}

// An exit is fed from its entrance only; an exit without one is left empty.
void MapLayer::fillFromGate(int row, int col) {
    const WarpGate* exit = findWarpGate(row, col, WarpGate::EXIT);
    if (!exit->_entranceCell.isSet()) return;
    int sr = static_cast<int>(exit->_entranceCell.row);
    int sc = static_cast<int>(exit->_entranceCell.col);
    if (board::inGrid(sr, sc) && _elements[sr][sc] && isOpen(sr, sc)) fillFrom(sr, sc, row, col);
}

void MapLayer::spawnInto(int row, int col) {
    _elements[row][col]->removeFromParent();
    EliminateElement* piece = nullptr;
    if (_spawnCollectable) {
        piece = EliminateElement::createElement(EliminateElement::COLLECTABLE_ID, 0, row + 1, col, 0, true, GIFT_NONE);
        _spawnCollectable = false;
    } else {
        int colour = getRdElementIDCanCreate();
        piece = EliminateElement::createElement(colour, colour, row + 1, col, 0, false, GIFT_NONE);
    }
    _elements[row][col] = piece;
    _container->addChild(piece);
    piece->setVisible(false);
    piece->_fallStep = _maxElementStep;
    piece->delayMove(_maxElementStep - 1);
    piece->moveTo(row, col);
    _somethingFell = true;
}

// Moves the source's piece (at most once per pass) and what falls with it into the target
// (or, from an entrance, into its exit), then fills the source in turn.
void MapLayer::fillFrom(int sr, int sc, int tr, int tc) {
    Cell to{tr, tc};
    if (const WarpGate* entrance = findWarpGate(sr, sc, WarpGate::ENTRANCE)) {
        if (!entrance->_exitCell.isSet()) return;
        to = {static_cast<int>(entrance->_exitCell.row), static_cast<int>(entrance->_exitCell.col)};
    }
    // Gates paired inconsistently could point at a cell that is not waiting for a piece.
    if (!board::inGrid(to.row, to.col) || !_elements[to.row][to.col] || !_elements[to.row][to.col]->isEmptyCell()) {
        return;
    }
    EliminateElement* piece = _elements[sr][sc];
    if (!piece->isEmptyCell() && piece->_fallStep < _maxElementStep) {
        piece->_fallStep = _maxElementStep;
        piece->delayMove(_maxElementStep - 1);
        piece->moveTo(to.row, to.col);
        _elements[to.row][to.col]->removeFromParent();
        _elements[to.row][to.col] = piece;
        EliminateElement* empty = EliminateElement::createElement(0, 0, sr, sc, 0, false, GIFT_NONE);
        _elements[sr][sc] = empty;
        _container->addChild(empty);
        _somethingFell = true;
        const Obstruction* top = getTopObstruction(sr, sc);
        if (top && top->_canDown && top->_id == Obstruction::COLOUR_CHANGER_ID) moveObstruction(sr, sc, to);
    }
    const Obstruction* top = getTopObstruction(sr, sc);
    if (top && top->_canDown && top->_id != Obstruction::COLOUR_CHANGER_ID) moveObstruction(sr, sc, to);
    downOnce(sr, sc);
}

void MapLayer::moveObstruction(int sr, int sc, Cell to) {
    Obstruction* top = _obstructions[sr][sc].back();
    top->moveTo(to.row, to.col);
    _obstructions[to.row][to.col].push_back(top);
    _obstructions[sr][sc].pop_back();
    _somethingFell = true;
}
