#include "game/board/MoveSearch.h"

#include <cstdlib>
#include <utility>

#include "game/board/MapLayer.h"
#include "game/board/model/BoardModel.h"

namespace {

// Up, down, left, right: the order a source tries its neighbours in.
constexpr int DIRECTIONS[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

}  // namespace

MoveSearch::MoveSearch(const MapLayer& board) : MoveSearch(board.readModel()) {}

MoveSearch::MoveSearch(const BoardModel& model) {
    for (int row = 0; row < N; ++row) {
        for (int col = 0; col < N; ++col) {
            const int i = at(row, col);
            const ModelCell& cell = model.at(row, col);
            const ModelObstruction* top = cell.top();
            _colour[i] = cell.exists ? cell.piece.colour : 0;
            _kind[i] = cell.exists ? cell.piece.special : 0;
            uint8_t flags = 0;
            if (cell.exists && !cell.piece.empty && (!top || top->canThrough || top->canMove)) flags |= MOVABLE;
            if (top && top->stopsPiece) flags |= STOP;
            for (const ModelObstruction& obstruction : cell.stack) {
                const int type = obstruction.kind;
                if (type == WALL_TOP) flags |= UP_WALL;
                if (type == WALL_RIGHT) flags |= RIGHT_WALL;
                if (type == WALL_BOTTOM) flags |= DOWN_WALL;
                if (type == WALL_LEFT) flags |= LEFT_WALL;
            }
            _flags[i] = flags;
        }
    }
    countRuns();
}

// Down and left stop before row and column 0, as the pair test's counts do.
void MoveSearch::countRuns() {
    auto step = [this](Direction d, int row, int col, int nextRow, int nextCol) {
        const int i = at(row, col);
        if (!joinsOwn(i)) return;
        if ((d == DOWN && row == 0) || (d == LEFT && col == 0)) return;
        int more = 0;
        if (inGrid(nextRow, nextCol)) {
            const int next = at(nextRow, nextCol);
            if (_colour[next] == _colour[i]) more = _run[d][next];
        }
        _run[d][i] = static_cast<uint8_t>(1 + more);
    };
    for (int a = 0; a < N; ++a) {
        for (int b = 0; b < N; ++b) {
            step(UP, N - 1 - a, b, N - a, b);
            step(DOWN, a, b, a - 1, b);
            step(RIGHT, b, N - 1 - a, b, N - a);
            step(LEFT, b, a, b, a - 1);
        }
    }
}

// The cells beyond a neighbour are those of the board before the swap: only `from`, the
// cell the colour came from, now holds the other piece. Down and left count from row and
// column 1 on (_run is 0 on row and column 0).
bool MoveSearch::makesRun(int row, int col, int from, int colour) const {
    const int i = at(row, col);
    if (colour == 0 || (_flags[i] & STOP)) return false;
    auto beyond = [this, from, colour](int j, Direction d) {
        return j != from && _colour[j] == colour ? static_cast<int>(_run[d][j]) : 0;
    };
    const int down = row > 0 ? 1 + beyond(i - N, DOWN) : 0;
    const int up = 1 + (row < N - 1 ? beyond(i + N, UP) : 0);
    if (down + up - 1 >= 3) return true;
    const int left = col > 0 ? 1 + beyond(i - 1, LEFT) : 0;
    const int right = 1 + (col < N - 1 ? beyond(i + 1, RIGHT) : 0);
    return left + right - 1 >= 3;
}

// The pair test's answer for a swap of the pieces in neighbouring cells a and b, read from
// the runs counted before; pieces of one colour leave nothing changed, and the walk decides.
bool MoveSearch::mayMatch(int r1, int c1, int r2, int c2) const {
    const int a = at(r1, c1);
    const int b = at(r2, c2);
    const int x = _colour[a];
    const int y = _colour[b];
    if (_kind[a] == 4 || _kind[b] == 4 || (_kind[a] > 0 && _kind[b] > 0) || x == y) return true;
    return makesRun(r2, c2, a, x) || makesRun(r1, c1, b, y);
}

int MoveSearch::canMove(int r1, int c1, int r2, int c2) const {
    if (!inGrid(r1, c1) || !(_flags[at(r1, c1)] & MOVABLE)) return MapLayer::MOVE_BLOCKED;
    if (std::abs(r1 - r2) + std::abs(c1 - c2) != 1) return MapLayer::MOVE_NOT_NEIGHBOURS;
    if (!inGrid(r2, c2) || !(_flags[at(r2, c2)] & MOVABLE)) return MapLayer::MOVE_TARGET_BLOCKED;
    const uint8_t from = _flags[at(r1, c1)];
    const uint8_t to = _flags[at(r2, c2)];
    bool wall = false;
    if (r2 == r1 + 1) wall = (from & UP_WALL) || (to & DOWN_WALL);
    else if (r2 == r1 - 1) wall = (from & DOWN_WALL) || (to & UP_WALL);
    else if (c2 == c1 + 1) wall = (from & RIGHT_WALL) || (to & LEFT_WALL);
    else wall = (from & LEFT_WALL) || (to & RIGHT_WALL);
    return wall ? MapLayer::MOVE_WALL : MapLayer::MOVE_OK;
}

// A run of three or more through the piece at (row, col), vertical first. The piece is
// counted on both ways, except that the counts towards row and column 0 stop before them.
bool MoveSearch::judgeOne(int row, int col, std::vector<board::Cell>& cells) const {
    const int colour = _colour[at(row, col)];
    if (colour == 0 || !joins(row, col, colour)) return false;
    for (bool vertical : {true, false}) {
        const int dRow = vertical ? 1 : 0;
        const int dCol = vertical ? 0 : 1;
        auto lineOf = [vertical](int r, int c) { return vertical ? r : c; };
        int back = 0;
        if (lineOf(row, col) != 0) {
            back = 1;
            for (int r = row - dRow, c = col - dCol; lineOf(r, c) != 0 && joins(r, c, colour); r -= dRow, c -= dCol) {
                ++back;
            }
        }
        int ahead = 1;
        for (int r = row + dRow, c = col + dCol; lineOf(r, c) != N && joins(r, c, colour); r += dRow, c += dCol) {
            ++ahead;
        }
        if (back + ahead - 1 < 3) continue;
        for (int i = back > 0 ? 1 - back : 0; i < ahead; ++i) cells.push_back({row + i * dRow, col + i * dCol});
        return true;
    }
    return false;
}

bool MoveSearch::judgePair(int r1, int c1, int r2, int c2, std::vector<board::Cell>& cells) const {
    cells.clear();
    if (!inGrid(r1, c1) || !inGrid(r2, c2)) return false;
    if (judgeOne(r1, c1, cells) || judgeOne(r2, c2, cells)) return true;
    const int kx = _kind[at(r1, c1)];
    const int ky = _kind[at(r2, c2)];
    if (kx == 4 || ky == 4) {
        cells.push_back(kx == 4 ? board::Cell{r1, c1} : board::Cell{r2, c2});
        return true;
    }
    if (kx > 0 && ky > 0) {
        cells = {{r1, c1}, {r2, c2}};
        return true;
    }
    return false;
}

// Colours and kinds travel with the pieces; what the cells hold stays.
void MoveSearch::exchange(int a, int b) {
    std::swap(_colour[a], _colour[b]);
    std::swap(_kind[a], _kind[b]);
}

// The outer ring is never a source: moves from it are found from the inner neighbour. A
// pair met again from its other end (down to a source below, left to a source before)
// was tested already, with the same exchange, and failed: it is skipped.
bool MoveSearch::findMove(Move& move) {
    for (int row = 1; row < N - 1; ++row) {
        for (int col = 1; col < N - 1; ++col) {
            for (const auto& d : DIRECTIONS) {
                const int r2 = row + d[0];
                const int c2 = col + d[1];
                if ((r2 == row - 1 && r2 >= 1) || (c2 == col - 1 && c2 >= 1)) continue;
                if (canMove(row, col, r2, c2) != MapLayer::MOVE_OK || !mayMatch(row, col, r2, c2)) continue;
                exchange(at(row, col), at(r2, c2));
                const bool found = judgePair(row, col, r2, c2, move.cells);
                exchange(at(row, col), at(r2, c2));
                if (!found) continue;
                move.from = {row, col};
                move.to = {r2, c2};
                return true;
            }
        }
    }
    move.cells.clear();
    return false;
}
