// The fall's rules on plain cells. Pass by pass, the empty cells that let pieces in are
// filled in order, row 0 first: from a warp gate's entrance, from a creator above, straight
// from above or diagonally from a side drawn at random; each fill then fills its source.
#include "game/board/model/FallPlan.h"

#include <cstdlib>
#include <utility>


int FallPlan::drawColour(const std::array<int, SPAWN_COLOURS>& weights) {
    long draw = lrand48() % 100 + 1;
    long long sum = 0;
    for (int colour = 1; colour <= SPAWN_COLOURS; ++colour) {
        sum += weights[colour - 1];
        if (sum >= draw) return colour;
    }
    return 1;
}

void FallPlan::load(const BoardModel& model, const std::array<int, SPAWN_COLOURS>& weights, bool spawnCollectable) {
    _pieces.clear();
    _blockers.clear();
    _steps.clear();
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const ModelCell& cell = model.at(row, col);
            _cells[row][col] = cell.exists ? static_cast<short>(_pieces.size()) : NO_PIECE;
            if (cell.exists) _pieces.push_back({cell.piece.empty, 0});
            Stack& stack = _stacks[row][col];
            stack.clear();
            for (const ModelObstruction& o : cell.stack) {
                stack.push_back(static_cast<short>(_blockers.size()));
                _blockers.push_back({o.canThrough, o.canDown, o.kind, o.id, o.gateType, o.partner});
            }
        }
    }
    _weights = weights;
    _spawnCollectable = spawnCollectable;
}

void FallPlan::fall(BoardModel& model, const std::array<int, SPAWN_COLOURS>& weights, bool spawnCollectable) {
    load(model, weights, spawnCollectable);
    make();
    applyTo(model);
}

void FallPlan::applyTo(BoardModel& model) const {
    for (const Step& step : _steps) {
        ModelCell& from = model.at(step.from);
        ModelCell& to = model.at(step.to);
        switch (step.kind) {
        case StepKind::MOVE: std::swap(from.piece, to.piece); break;
        case StepKind::SPAWN: to.piece = spawnedPiece(step.id); break;
        case StepKind::OBSTRUCTION:
            to.stack.push_back(from.stack.back());
            from.stack.pop_back();
            break;
        }
    }
}

ModelPiece FallPlan::spawnedPiece(int id) {
    ModelPiece piece;
    piece.id = id;
    piece.collectable = id == ModelPiece::COLLECTABLE_ID;
    piece.colour = piece.collectable ? 0 : id;
    piece.empty = false;
    return piece;
}

void FallPlan::make() {
    _pass = 0;
    _depth = 0;
    _depthLimitHit = false;
    _passLimitHit = false;
    _collectableSpawned = false;
    for (;;) {
        listCellsToFill();
        _somethingFell = false;
        _pass += 1;
        if (_toFill.empty()) break;
        for (board::Cell cell : _toFill) downOnce(cell.row, cell.col);
        if (!_somethingFell) break;
        if (_pass >= MAX_PASSES) {
            _passLimitHit = true;
            break;
        }
    }
}

// Empty cells whose own top lets pieces in, row 0 first, left to right.
void FallPlan::listCellsToFill() {
    _toFill.clear();
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const short piece = _cells[row][col];
            const Blocker* cover = top(row, col);
            if (piece != NO_PIECE && _pieces[piece].empty && (!cover || cover->canThrough)) _toFill.push_back({row, col});
        }
    }
}

void FallPlan::downOnce(int row, int col) {
    const Piece* piece = pieceAt(row, col);
    if (!piece || !piece->empty) return;
    if (_depth >= MAX_DEPTH) {
        _depthLimitHit = true;
        return;
    }
    ++_depth;
    int side = (lrand48() & 1) ? 1 : -1;
    const Blocker* above = top(row + 1, col);
    if (findGate(row, col, ModelObstruction::GATE_EXIT)) {
        fillFromGate(row, col);
    } else if (above && above->specialType == CREATOR) {
        spawnInto(row, col);
    } else if (canFeedStraight(row, col)) {
        fillFrom(row + 1, col, row, col);
    } else if (canFeedDiagonal(row, col, col + side)) {
        fillFrom(row + 1, col + side, row, col);
    } else if (canFeedDiagonal(row, col, col - side)) {
        fillFrom(row + 1, col - side, row, col);
    }
    --_depth;
}

// An exit is fed from its entrance only; an exit without one is left empty.
void FallPlan::fillFromGate(int row, int col) {
    const board::Cell source = findGate(row, col, ModelObstruction::GATE_EXIT)->partner;
    if (source.row < 0) return;
    if (hasPiece(source.row, source.col) && isOpen(source.row, source.col)) fillFrom(source.row, source.col, row, col);
}

// The new piece takes the place of the empty cell, which leaves the board.
void FallPlan::spawnInto(int row, int col) {
    int id = ModelPiece::COLLECTABLE_ID;
    if (_spawnCollectable) {
        _spawnCollectable = false;
        _collectableSpawned = true;
    } else {
        id = drawColour(_weights);
    }
    _pieces[_cells[row][col]] = {false, _pass};
    _steps.push_back({StepKind::SPAWN, {row + 1, col}, {row, col}, _pass, id});
    _somethingFell = true;
}

// Moves the source's piece (at most once per pass) and what falls with it into the target
// (or, from an entrance, into its exit), then fills the source in turn.
void FallPlan::fillFrom(int sr, int sc, int tr, int tc) {
    board::Cell to{tr, tc};
    if (const Blocker* entrance = findGate(sr, sc, ModelObstruction::GATE_ENTRANCE)) {
        if (entrance->partner.row < 0) return;
        to = entrance->partner;
    }
    // Gates paired inconsistently could point at a cell that is not waiting for a piece.
    const Piece* target = pieceAt(to.row, to.col);
    if (!target || !target->empty) return;
    Piece& piece = _pieces[_cells[sr][sc]];
    if (!piece.empty && piece.fallStep < _pass) {
        piece.fallStep = _pass;
        std::swap(_cells[sr][sc], _cells[to.row][to.col]);
        _steps.push_back({StepKind::MOVE, {sr, sc}, to, _pass, 0});
        _somethingFell = true;
        const Blocker* cover = top(sr, sc);
        if (cover && cover->canDown && cover->id == ModelObstruction::COLOUR_CHANGER_ID) moveTop(sr, sc, to);
    }
    const Blocker* cover = top(sr, sc);
    if (cover && cover->canDown && cover->id != ModelObstruction::COLOUR_CHANGER_ID) moveTop(sr, sc, to);
    downOnce(sr, sc);
}

void FallPlan::moveTop(int sr, int sc, board::Cell to) {
    Stack& from = _stacks[sr][sc];
    _stacks[to.row][to.col].push_back(from.back());
    from.pop_back();
    _steps.push_back({StepKind::OBSTRUCTION, {sr, sc}, to, _pass, 0});
    _somethingFell = true;
}

const FallPlan::Blocker* FallPlan::top(int row, int col) const {
    if (!board::inGrid(row, col) || _stacks[row][col].empty()) return nullptr;
    return &_blockers[_stacks[row][col].back()];
}

const FallPlan::Blocker* FallPlan::findGate(int row, int col, int gateType) const {
    if (!board::inGrid(row, col)) return nullptr;
    for (short index : _stacks[row][col]) {
        if (_blockers[index].gateType == gateType) return &_blockers[index];
    }
    return nullptr;
}

bool FallPlan::hasWall(int row, int col, int wall) const {
    if (!board::inGrid(row, col)) return false;
    for (short index : _stacks[row][col]) {
        if (_blockers[index].specialType == wall) return true;
    }
    return false;
}

// A cell lets pieces through when nothing is on it or its top lets them pass or falls too.
bool FallPlan::isOpen(int row, int col) const {
    const Blocker* cover = top(row, col);
    return !cover || cover->canThrough || cover->canDown;
}

bool FallPlan::hasPiece(int row, int col) const { return board::inGrid(row, col) && _cells[row][col] != NO_PIECE; }

FallPlan::Piece* FallPlan::pieceAt(int row, int col) {
    return hasPiece(row, col) ? &_pieces[_cells[row][col]] : nullptr;
}

bool FallPlan::canFeedStraight(int row, int col) const {
    int above = row + 1;
    return hasPiece(above, col) && isOpen(above, col) && !hasWall(row, col, WALL_TOP) &&
           !hasWall(above, col, WALL_BOTTOM) && !findGate(above, col, ModelObstruction::GATE_ENTRANCE);
}

// From (row + 1, fromCol) into (row, col): open, not an entrance, and no wall on the way
// down nor on the two facing edges between the columns.
bool FallPlan::canFeedDiagonal(int row, int col, int fromCol) const {
    int above = row + 1;
    if (!hasPiece(above, fromCol) || !isOpen(above, fromCol) || findGate(above, fromCol, ModelObstruction::GATE_ENTRANCE)) {
        return false;
    }
    if (hasWall(above, fromCol, WALL_BOTTOM) || hasWall(row, fromCol, WALL_TOP)) return false;
    if (fromCol == col + 1) return !hasWall(row, col, WALL_RIGHT) && !hasWall(row, fromCol, WALL_LEFT);
    return !hasWall(row, col, WALL_LEFT) && !hasWall(row, fromCol, WALL_RIGHT);
}
