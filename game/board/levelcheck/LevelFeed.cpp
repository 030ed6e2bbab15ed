/*
 * Works out on a copy of the board which cells the fall can refill and whether a piece can travel
 * to a collector. The constructor first fixes the sources of each cell, then spreads the fed state
 * from the creators along them until nothing changes. Later questions read only these tables and
 * the model, so changes to the board after construction are not seen. The collector search follows
 * the same sources in the opposite direction and adds swaps as further steps.
 */
#include "game/board/levelcheck/LevelFeed.h"

#include <deque>

#include "game/board/MapLayer.h"
#include "game/board/model/ObstructionKinds.h"

namespace {

// eliminateType values by which a removed piece marks an obstruction.
bool markedByPieces(int eliminateType) {
    return eliminateType == 0 || eliminateType == 1 || (eliminateType >= 4 && eliminateType <= 7);
}

}  // namespace

// A permanent kind stays whatever its flags say. Of the others, one with eliminateType 3 stays if
// byEffect is false and can go if it is true.
bool LevelFeed::canBeRemoved(const ModelObstruction& obstruction) {
    if (ObstructionKinds::isPermanent(obstruction.kind)) return false;
    return markedByPieces(obstruction.eliminateType) || obstruction.byEffect;
}

LevelFeed::LevelFeed(const MapLayer& board) : LevelFeed(board.readModel()) {}

LevelFeed::LevelFeed(const BoardModel& model) : _model(model) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) _sources[row][col] = sourcesOf(row, col);
    }
    // Needs the whole source table, so it comes after the loop.
    computeFed();
}

bool LevelFeed::isBoardCell(board::Cell cell) const {
    return board::inGrid(cell.row, cell.col) && _model.at(cell).exists;
}

const ModelObstruction* LevelFeed::settledTop(int row, int col) const {
    if (!board::inGrid(row, col)) return nullptr;
    const auto& stack = _model.at(row, col).stack;
    // Searched from the top down: with a removable blocker over one that stays, the lower one is
    // the answer. Null means that the cell ends up with nothing on it.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (!canBeRemoved(*it)) return &*it;
    }
    return nullptr;
}

const ModelObstruction* LevelFeed::findGate(int row, int col, int gateType) const {
    if (!board::inGrid(row, col)) return nullptr;
    for (const ModelObstruction& obstruction : _model.at(row, col).stack) {
        if (obstruction.kind == WARP_GATE && obstruction.gateType == gateType) return &obstruction;
    }
    return nullptr;
}

bool LevelFeed::hasStick(int row, int col, SpecialType type) const {
    if (!board::inGrid(row, col)) return false;
    for (const ModelObstruction& obstruction : _model.at(row, col).stack) {
        if (obstruction.kind == type && !canBeRemoved(obstruction)) return true;
    }
    return false;
}

// Asked of the cell a piece leaves, where canDown is enough. The cell being filled needs
// canThrough instead, which sourcesOf tests.
bool LevelFeed::open(int row, int col) const {
    const ModelObstruction* top = settledTop(row, col);
    return !top || top->canThrough || top->canDown;
}

bool LevelFeed::entranceAt(int row, int col) const {
    return findGate(row, col, ModelObstruction::GATE_ENTRANCE) != nullptr;
}

// The edge between two cells can carry a wall from either side, so both the lower cell's top and
// the upper cell's bottom are tested. A cell with an entrance gives its piece to the exit, not to
// the cell below.
bool LevelFeed::straight(int row, int col) const {
    int above = row + 1;
    return isBoardCell({above, col}) && open(above, col) && !hasStick(row, col, WALL_TOP) &&
           !hasStick(above, col, WALL_BOTTOM) && !entranceAt(above, col);
}

// The path goes down first and then sideways. To fill (3, 4) from (4, 5), the edge between (4, 5)
// and (3, 5) must be free of walls, and so must the edge between (3, 5) and (3, 4).
bool LevelFeed::diagonal(int row, int col, int fromCol) const {
    int above = row + 1;
    if (!isBoardCell({above, fromCol}) || !open(above, fromCol) || entranceAt(above, fromCol)) return false;
    if (hasStick(above, fromCol, WALL_BOTTOM) || hasStick(row, fromCol, WALL_TOP)) return false;
    if (fromCol == col + 1) return !hasStick(row, col, WALL_RIGHT) && !hasStick(row, fromCol, WALL_LEFT);
    return !hasStick(row, col, WALL_LEFT) && !hasStick(row, fromCol, WALL_RIGHT);
}

// Where the fall takes this cell's new pieces from, in the board's order of preference.
LevelFeed::Sources LevelFeed::sourcesOf(int row, int col) const {
    Sources sources;
    const ModelObstruction* top = settledTop(row, col);
    if (!isBoardCell({row, col}) || (top && !top->canThrough)) return sources;  // never filled
    if (const ModelObstruction* exit = findGate(row, col, ModelObstruction::GATE_EXIT)) {
        const board::Cell entrance = exit->partner;
        if (entrance.isSet() && isBoardCell(entrance) && open(entrance.row, entrance.col)) {
            sources.cells.push_back(entrance);
        }
        // Returns even if the entrance is unusable: an exit does not fall back on the cells above
        // it.
        return sources;
    }
    // The plain top of the stack is read here, so a creator counts only when nothing lies over it.
    // The top row has no cell above and gets null.
    const ModelObstruction* above = board::inGrid(row + 1, col) ? _model.at(row + 1, col).top() : nullptr;
    if (above && above->kind == CREATOR) {
        sources.creator = true;
    } else if (straight(row, col)) {
        sources.cells.push_back({row + 1, col});
    } else {
        // Both sides are kept if both are open, the right one first.
        for (int side : {1, -1}) {
            if (diagonal(row, col, col + side)) sources.cells.push_back({row + 1, col + side});
        }
    }
    return sources;
}

void LevelFeed::computeFed() {
    // Rows are scanned upwards while most pieces come from above, so one pass is not enough. In a
    // column with a creator over row 5, the first pass marks row 5, the second row 4, the third
    // row 3. Each pass that repeats the loop has marked at least one more cell, so it ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row < board::GRID; ++row) {
            for (int col = 0; col < board::GRID; ++col) {
                if (_fed[row][col]) continue;
                const Sources& sources = _sources[row][col];
                bool fed = sources.creator;
                for (board::Cell from : sources.cells) fed = fed || _fed[from.row][from.col];
                if (fed) _fed[row][col] = changed = true;
            }
        }
    }
}

bool LevelFeed::swappable(int row, int col) const {
    const ModelObstruction* top = settledTop(row, col);
    return isBoardCell({row, col}) && (!top || top->canThrough || top->canMove);
}

// Expects two cells that share an edge; the last line takes b to be left of a.
bool LevelFeed::swapBlocked(board::Cell a, board::Cell b) const {
    if (b.row == a.row + 1) return hasStick(a.row, a.col, WALL_TOP) || hasStick(b.row, b.col, WALL_BOTTOM);
    if (b.row == a.row - 1) return hasStick(a.row, a.col, WALL_BOTTOM) || hasStick(b.row, b.col, WALL_TOP);
    if (b.col == a.col + 1) return hasStick(a.row, a.col, WALL_RIGHT) || hasStick(b.row, b.col, WALL_LEFT);
    return hasStick(a.row, a.col, WALL_LEFT) || hasStick(b.row, b.col, WALL_RIGHT);
}

// Cells a piece on `cell` can move to in one step: those it falls into and the neighbours
// it can be swapped with.
std::vector<board::Cell> LevelFeed::neighboursOf(board::Cell cell) const {
    std::vector<board::Cell> next;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            // Sources point from a cell to where its pieces come from, so the way onward is found
            // by looking for cells that name this one.
            for (board::Cell from : _sources[row][col].cells) {
                if (from == cell) next.push_back({row, col});
            }
        }
    }
    // A piece that cannot be swapped can still fall, so the cells found so far are returned.
    if (!swappable(cell.row, cell.col)) return next;
    for (board::Cell step : {board::Cell{1, 0}, board::Cell{-1, 0}, board::Cell{0, 1}, board::Cell{0, -1}}) {
        board::Cell other{cell.row + step.row, cell.col + step.col};
        if (board::inGrid(other.row, other.col) && swappable(other.row, other.col) && !swapBlocked(cell, other)) {
            next.push_back(other);
        }
    }
    return next;
}

// A breadth-first search. The start must lie in the grid, as it indexes seen directly, and a start
// that is itself a goal succeeds at once.
bool LevelFeed::reachesCollector(board::Cell from) const {
    std::vector<board::Cell> goals = collectingCells();
    std::array<std::array<bool, board::GRID>, board::GRID> seen{};
    std::deque<board::Cell> queue{from};
    seen[from.row][from.col] = true;
    while (!queue.empty()) {
        board::Cell cell = queue.front();
        queue.pop_front();
        for (board::Cell goal : goals) {
            if (goal == cell) return true;
        }
        for (board::Cell next : neighboursOf(cell)) {
            if (seen[next.row][next.col]) continue;
            // Marked when queued, not when taken out, so no cell enters the queue twice.
            seen[next.row][next.col] = true;
            queue.push_back(next);
        }
    }
    return false;
}

std::vector<board::Cell> LevelFeed::spawnCells() const {
    std::vector<board::Cell> cells;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (_sources[row][col].creator) cells.push_back({row, col});
        }
    }
    return cells;
}

std::vector<board::Cell> LevelFeed::collectingCells() const {
    std::vector<board::Cell> cells;
    // Stops one row short of the top, since a collector there would have no cell above it.
    for (int row = 0; row + 1 < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (_model.at(row, col).hasKind(COLLECTOR) && isBoardCell({row + 1, col})) cells.push_back({row + 1, col});
        }
    }
    return cells;
}
