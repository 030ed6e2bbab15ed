#include "tools/bot/WaveSimulator.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int GRID = board::GRID;
constexpr int LAST_START = GRID - 3;
constexpr int COLOUR_BOMB = 4;

bool isLineClearer(int kind) { return kind == 1 || kind == 2; }

using ColourGrid = std::array<std::array<int, GRID>, GRID>;
using FlagGrid = std::array<std::array<bool, GRID>, GRID>;

}  // namespace

WaveOutcome WaveSimulator::simulate(const BotBoard& before, int r1, int c1, int r2, int c2) {
    WaveSimulator wave(before);
    const std::array<int, 10> counts = before.colourCounts();
    wave._commonest = static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            if (before.at(row, col).collectable) wave._distanceBefore += wave.collectorDistance(row, col);
        }
    }
    const board::Cell a{r1, c1};
    const board::Cell b{r2, c2};
    wave._model.exchange(r1, c1, r2, c2);
    wave.findRuns(false, a, b);
    wave.findRuns(true, a, b);
    wave.combine(a, b);
    wave.finish();
    if (wave._out.productive) wave.settle();
    return wave._out;
}

// As the board does it: every start is tried, so the tail of a long run is met again,
// already marked, and leaves no second special.
void WaveSimulator::findRuns(bool vertical, board::Cell a, board::Cell b) {
    const int dRow = vertical ? 1 : 0;
    const int dCol = vertical ? 0 : 1;
    for (int line = 0; line < GRID; ++line) {
        for (int m = 0; m <= LAST_START; ++m) {
            const int row = vertical ? m : line;
            const int col = vertical ? line : m;
            const BotCell& start = _model.at(row, col);
            if (!start.exists) continue;
            int length = 0;
            while (_model.matches(row + length * dRow, col + length * dCol, start.colour)) ++length;
            if (length < 3) continue;
            int marked = 0;
            for (int i = 0; i < length; ++i) marked += _model.at(row + i * dRow, col + i * dCol).marked ? 1 : 0;
            markRun(row, col, dRow, dCol, length);
            int kind = 0;
            if (length >= 5) kind = COLOUR_BOMB;
            else if (length == 4) kind = vertical ? (marked == 0 ? 2 : 3) : 1;
            else if (vertical && marked == 1) kind = 3;
            const bool placeIt = vertical ? marked <= 1 : marked == 0;
            if (kind != 0 && placeIt) place(row, col, dRow, dCol, length, kind, a, b);
        }
    }
}

void WaveSimulator::markRun(int row, int col, int dRow, int dCol, int length) {
    for (int i = 0; i < length; ++i) {
        _model.at(row + i * dRow, col + i * dCol).marked = true;
        markTopsAround(row + i * dRow, col + i * dCol);
    }
}

void WaveSimulator::place(int row, int col, int dRow, int dCol, int length, int kind, board::Cell a, board::Cell b) {
    int at = 0;
    for (int i = 0; i < length; ++i) {
        const int r = row + i * dRow;
        const int c = col + i * dCol;
        if ((r == a.row && c == a.col) || (r == b.row && c == b.col)) {
            at = i;
            break;
        }
    }
    _model.at(row + at * dRow, col + at * dCol).pending = kind;
}

// A removed piece marks its own top (kind 0), the tops of its neighbours that react to
// any neighbour (1), and the top beyond each side that reacts to that side (4..7).
void WaveSimulator::markTopsAround(int row, int col) {
    auto mark = [this](int r, int c, int typeA, int typeB) {
        if (!board::inGrid(r, c)) return;
        BotCell& cell = _model.at(r, c);
        const int type = cell.top.eliminateType;
        if (cell.top.present && (type == typeA || type == typeB)) cell.topMarked = true;
    };
    mark(row, col, 0, 0);
    mark(row + 1, col, 1, 6);
    mark(row - 1, col, 1, 4);
    mark(row, col + 1, 1, 7);
    mark(row, col - 1, 1, 5);
}

// An effect's hit on a cell: the piece is marked, the top too if effects remove it.
void WaveSimulator::markPiece(int row, int col) {
    BotCell& cell = _model.at(row, col);
    if (cell.exists) cell.marked = true;
    if (cell.top.present && cell.top.byEffect) cell.topMarked = true;
}

void WaveSimulator::sweep(int rowFrom, int rowTo, int colFrom, int colTo, bool crossOnly) {
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const bool inRows = row >= rowFrom && row <= rowTo;
            const bool inCols = col >= colFrom && col <= colTo;
            if (crossOnly ? (inRows || inCols) : (inRows && inCols)) markPiece(row, col);
        }
    }
}

void WaveSimulator::combine(board::Cell a, board::Cell b) {
    if (!board::inGrid(a.row, a.col) || !board::inGrid(b.row, b.col)) return;
    const BotCell& p = _model.at(a.row, a.col);
    const BotCell& q = _model.at(b.row, b.col);
    if (p.top.stops || q.top.stops || !p.exists || !q.exists) return;
    const int kp = p.effect;
    const int kq = q.effect;
    auto pair = [kp, kq](int x, int y) { return (kp == x && kq == y) || (kp == y && kq == x); };
    const int r = b.row;
    const int c = b.col;
    if (isLineClearer(kp) && isLineClearer(kq)) sweep(r, r, c, c, true);
    else if (pair(1, 3)) sweep(-1, -1, c - 1, c + 1, true);
    else if (pair(2, 3)) sweep(r - 1, r + 1, -1, -1, true);
    else if (pair(3, 3)) sweep(r - 2, r + 1, c - 2, c + 2, false);
    else if (pair(COLOUR_BOMB, COLOUR_BOMB)) sweep(0, GRID - 1, 0, GRID - 1, false);
    else if ((kp == COLOUR_BOMB || kq == COLOUR_BOMB) && !p.collectable && !q.collectable) {
        combineColourBomb(kp == COLOUR_BOMB ? p : q, kp == COLOUR_BOMB ? q : p);
        _model.at(a.row, a.col).marked = true;
        _model.at(b.row, b.col).marked = true;
    } else {
        return;
    }
    _out.combined = true;
    for (board::Cell cell : {a, b}) {
        markTopsAround(cell.row, cell.col);
        _model.at(cell.row, cell.col).fired = true;
    }
}

// Every piece of the other piece's colour goes, taking on its kind when it is special; of
// colour 0 (a piece that never matches) every other such piece, bombs among them, as the
// board takes them (MapLayer::takenByColourBomb).
void WaveSimulator::combineColourBomb(const BotCell& bomb, const BotCell& other) {
    const int colour = other.colour;
    const int kind = other.effect;
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            BotCell& cell = _model.at(row, col);
            if (!cell.exists || cell.colour != colour) continue;
            if (colour == 0 && (&cell == &bomb || !cell.picture || cell.collectable)) continue;
            if (kind > 0) cell.effect = kind;
            cell.marked = true;
            markTopsAround(row, col);
        }
    }
}

void WaveSimulator::fire(int row, int col) {
    if (!board::inGrid(row, col)) return;
    BotCell& self = _model.at(row, col);
    if (self.fired || !self.exists) return;
    self.fired = true;
    const int kind = self.effect;
    if (kind < 1 || kind > COLOUR_BOMB) return;
    ++_out.fired;
    if (kind == COLOUR_BOMB) {
        for (int r = 0; r < GRID; ++r) {
            for (int c = 0; c < GRID; ++c) {
                if (!_model.matches(r, c, _commonest)) continue;
                _model.at(r, c).marked = true;
                markTopsAround(r, c);
            }
        }
        return;
    }
    int rowFrom = row - 1, rowTo = row + 1, colFrom = col - 1, colTo = col + 1;
    if (kind == 1) rowFrom = 0, rowTo = GRID - 1, colFrom = colTo = col;
    else if (kind == 2) colFrom = 0, colTo = GRID - 1, rowFrom = rowTo = row;
    for (int r = std::max(rowFrom, 0); r <= std::min(rowTo, GRID - 1); ++r) {
        for (int c = std::max(colFrom, 0); c <= std::min(colTo, GRID - 1); ++c) {
            markPiece(r, c);
            if (_model.at(r, c).effect > 0) fire(r, c);
        }
    }
}

// Specials caught go off; collectables, new specials and protected pieces stay; what is
// still marked is removed.
void WaveSimulator::finish() {
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const BotCell& cell = _model.at(row, col);
            if (cell.exists && cell.marked && cell.effect > 0) fire(row, col);
        }
    }
    bool spared = false;
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            BotCell& cell = _model.at(row, col);
            if (cell.topMarked) ++_out.obstructionsById[cell.top.id];
            if (!cell.exists) continue;
            if (cell.collectable) cell.marked = false;
            if (cell.pending != 0 && cell.effect == 0) {
                ++_out.made[cell.pending];
                cell.effect = cell.pending;
                cell.marked = false;
            }
            if (cell.marked && cell.top.protects) {
                cell.marked = false;
                spared = true;
            }
            if (!cell.marked || !cell.picture) continue;
            ++_out.removed;
            ++_out.piecesById[cell.id];
        }
    }
    _out.productive = spared || _out.removed > 0;
}

// Removed pieces leave gaps; what is left above falls straight down within its stretch
// of open cells, and unknown pieces (colour 0, never matching) fill the top.
void WaveSimulator::settle() {
    ColourGrid colours{};
    FlagGrid moved{};
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const BotCell& cell = _model.at(row, col);
            colours[row][col] = cell.exists && cell.picture ? cell.colour : 0;
        }
    }
    int distance = 0;
    for (int col = 0; col < GRID; ++col) settleColumn(col, colours, moved, distance);
    _out.collectableProgress = _distanceBefore - distance;
    _out.cascadeRuns = countCascades(colours, moved);
}

int WaveSimulator::collectorDistance(int row, int col) const {
    int nearest = -1;
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < GRID; ++c) {
            if (!_model.at(r, c).collector) continue;
            const int distance = row - r - 1 + std::abs(col - c);
            if (nearest < 0 || distance < nearest) nearest = distance;
        }
    }
    return std::max(nearest, 0);
}

void WaveSimulator::settleColumn(int col, ColourGrid& colours, FlagGrid& moved, int& distance) {
    int row = 0;
    while (row < GRID) {
        if (!_model.at(row, col).exists || !_model.at(row, col).top.open) {
            ++row;
            continue;
        }
        int fill = row;  // the lowest free cell of this stretch
        for (; row < GRID && _model.at(row, col).exists && _model.at(row, col).top.open; ++row) {
            const BotCell& cell = _model.at(row, col);
            if (cell.marked || !cell.picture) continue;
            if (cell.collectable) {
                distance += collectorDistance(fill, col);
                if (fill > 0 && _model.at(fill - 1, col).collector) ++_out.collectablesDelivered;
            }
            colours[fill][col] = cell.colour;
            moved[fill][col] = fill != row;
            ++fill;
        }
        for (; fill < row; ++fill) {
            colours[fill][col] = 0;
            moved[fill][col] = true;
        }
    }
}

// Runs of three in the settled colours that a falling piece takes part in.
int WaveSimulator::countCascades(const ColourGrid& colours, const FlagGrid& moved) const {
    int runs = 0;
    for (bool vertical : {false, true}) {
        const int dRow = vertical ? 1 : 0;
        const int dCol = vertical ? 0 : 1;
        for (int line = 0; line < GRID; ++line) {
            for (int m = 0; m <= LAST_START;) {
                const int row = vertical ? m : line;
                const int col = vertical ? line : m;
                const int colour = colours[row][col];
                int length = 0;
                bool anyMoved = false;
                for (int r = row, c = col; board::inGrid(r, c) && colour != 0 && colours[r][c] == colour &&
                                           !_model.at(r, c).top.stops;
                     r += dRow, c += dCol) {
                    anyMoved = anyMoved || moved[r][c];
                    ++length;
                }
                if (length >= 3 && anyMoved) ++runs;
                m += std::max(length, 1);
            }
        }
    }
    return runs;
}
