// Finding runs, placing the specials they leave, the swapped pair's combination and the
// specials fired in the wave. Everything here works on the model fields only.
#include <cstdlib>

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"

namespace {

constexpr int LAST_START = board::GRID - 3;

bool isLineClearer(int kind) { return kind == 1 || kind == 2; }

}  // namespace

bool MapLayer::judgeSameElementType(int row, int col, int colour) const {
    if (colour == 0 || !board::inGrid(row, col)) return false;
    const Obstruction* top = getTopObstruction(row, col);
    if (top && top->_stopElement) return false;
    const EliminateElement* piece = _elements[row][col];
    return piece && piece->_type == colour;
}

// The run from (row, col) in one direction, made of the colour of the starting cell's piece.
int MapLayer::runLength(int row, int col, int dRow, int dCol) const {
    int colour = _elements[row][col]->_type;
    int length = 0;
    while (judgeSameElementType(row + length * dRow, col + length * dCol, colour)) ++length;
    return length;
}

void MapLayer::markRun(int row, int col, int dRow, int dCol, int length) {
    for (int i = 0; i < length; ++i) {
        _elements[row + i * dRow][col + i * dCol]->_marked = true;
        removeObsWhenElementEliminated(row + i * dRow, col + i * dCol);
    }
}

// On the first cell of the run that is a swap cell, else on the run's first cell.
void MapLayer::placeSpecial(int row, int col, int dRow, int dCol, int length, int kind, board::Cell a, board::Cell b) {
    int at = 0;
    for (int i = 0; i < length; ++i) {
        int r = row + i * dRow;
        int c = col + i * dCol;
        if ((r == a.row && c == a.col) || (r == b.row && c == b.col)) {
            at = i;
            break;
        }
    }
    _elements[row + at * dRow][col + at * dCol]->_pendingEffect = kind;
}

// Every start is tried, so the tail of a long run is met again as a shorter one; its cells
// are marked by then, so it places no second special.
void MapLayer::findRuns(bool vertical, board::Cell a, board::Cell b) {
    const int dRow = vertical ? 1 : 0;
    const int dCol = vertical ? 0 : 1;
    for (int line = 0; line < board::GRID; ++line) {
        for (int m = 0; m <= LAST_START; ++m) {
            int row = vertical ? m : line;
            int col = vertical ? line : m;
            if (!_elements[row][col]) continue;
            int length = runLength(row, col, dRow, dCol);
            if (length < 3) continue;
            int marked = 0;
            for (int i = 0; i < length; ++i) marked += _elements[row + i * dRow][col + i * dCol]->_marked ? 1 : 0;
            markRun(row, col, dRow, dCol, length);
            int kind = 0;
            if (length >= 5) kind = 4;
            else if (length == 4) kind = vertical ? (marked == 0 ? 2 : 3) : 1;
            else if (vertical && marked == 1) kind = 3;
            bool place = vertical ? marked <= 1 : marked == 0;
            if (kind != 0 && place) placeSpecial(row, col, dRow, dCol, length, kind, a, b);
        }
    }
}

void MapLayer::markByEffect(int row, int col) {
    Obstruction* top = getTopObstruction(row, col);
    if (top && top->_canEliminatedByEffect) top->_marked = true;
}

// Marks the pieces of rows rowFrom..rowTo and columns colFrom..colTo: with crossOnly the
// union of those whole rows and whole columns, otherwise the rectangle they span.
void MapLayer::sweepLines(int rowFrom, int rowTo, int colFrom, int colTo, bool crossOnly) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            bool inRows = row >= rowFrom && row <= rowTo;
            bool inCols = col >= colFrom && col <= colTo;
            if (crossOnly ? !(inRows || inCols) : !(inRows && inCols)) continue;
            if (EliminateElement* piece = _elements[row][col]) piece->_marked = true;
            markByEffect(row, col);
        }
    }
}

// A partner of colour 0 (a piece that never matches) takes every other piece of colour 0,
// other colour bombs among them; empty cells and collectables have no colour to take.
bool MapLayer::takenByColourBomb(const EliminateElement* piece, const EliminateElement* bomb, int colour) {
    if (!piece || piece->_type != colour) return false;
    return colour != 0 || (piece != bomb && !piece->isEmptyCell() && !piece->_canBeCollected);
}

void MapLayer::combineColourBomb(EliminateElement* bomb, EliminateElement* other) {
    bomb->_bombTargets.clear();
    const int colour = other->_type;
    const int kind = other->_effect;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            EliminateElement* piece = _elements[row][col];
            if (!takenByColourBomb(piece, bomb, colour)) continue;
            if (kind > 0) piece->_effect = kind;
            piece->_marked = true;
            bomb->_bombTargets.push_back(piece);
            removeObsWhenElementEliminated(row, col);
        }
    }
}

// The pair's own effects do not fire in this wave: the combination replaces them.
void MapLayer::combineSwapped(board::Cell a, board::Cell b) {
    for (board::Cell cell : {a, b}) {
        const Obstruction* top = getTopObstruction(cell.row, cell.col);
        if (top && top->_stopElement) return;
    }
    EliminateElement* p = _elements[a.row][a.col];
    EliminateElement* q = _elements[b.row][b.col];
    if (!p || !q) return;
    const int kp = p->_effect;
    const int kq = q->_effect;
    auto pair = [kp, kq](int x, int y) { return (kp == x && kq == y) || (kp == y && kq == x); };
    const int r = b.row;
    const int c = b.col;
    if (isLineClearer(kp) && isLineClearer(kq)) {
        sweepLines(r, r, c, c, true);
    } else if (pair(1, 3)) {
        sweepLines(-1, -1, c - 1, c + 1, true);
    } else if (pair(2, 3)) {
        sweepLines(r - 1, r + 1, -1, -1, true);
    } else if (pair(3, 3)) {
        sweepLines(r - 2, r + 1, c - 2, c + 2, false);
    } else if (pair(4, 4)) {
        p->_bombTargets.clear();
        q->_bombTargets.clear();
        sweepLines(0, board::GRID - 1, 0, board::GRID - 1, false);
    } else if ((kp == 4 || kq == 4) && !p->_canBeCollected && !q->_canBeCollected) {
        combineColourBomb(kp == 4 ? p : q, kp == 4 ? q : p);
        p->_marked = true;
        q->_marked = true;
    } else {
        return;
    }
    for (board::Cell cell : {a, b}) {
        removeObsWhenElementEliminated(cell.row, cell.col);
        _effectVisited[cell.row][cell.col] = 1;
    }
}

void MapLayer::fireColourBomb(EliminateElement* bomb) {
    int start = static_cast<int>(lrand48() % board::GRID) * board::GRID;
    start += static_cast<int>(lrand48() % board::GRID);
    auto usable = [this](int index) {
        const EliminateElement* piece = _elements[index / board::GRID][index % board::GRID];
        return piece && !piece->isEmptyCell() && piece->_type != 0;
    };
    int found = -1;
    for (int i = start; i < board::GRID * board::GRID && found < 0; ++i) found = usable(i) ? i : -1;
    for (int i = start - 1; i >= 0 && found < 0; --i) found = usable(i) ? i : -1;
    // A bomb that survived an earlier wave (protected) may still list pieces long gone.
    bomb->_bombTargets.clear();
    if (found < 0) return;
    const int colour = _elements[found / board::GRID][found % board::GRID]->_type;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (!judgeSameElementType(row, col, colour)) continue;
            _elements[row][col]->_marked = true;
            bomb->_bombTargets.push_back(_elements[row][col]);
            removeObsWhenElementEliminated(row, col);
        }
    }
}

// Specials caught in a sweep go off in turn, depth first; each cell fires once a wave.
void MapLayer::effectRemoveElement(int row, int col) {
    if (!board::inGrid(row, col) || _effectVisited[row][col]) return;
    _effectVisited[row][col] = 1;
    EliminateElement* piece = _elements[row][col];
    if (!piece) return;
    const int kind = piece->_effect;
    if (kind == 4) {
        fireColourBomb(piece);
        return;
    }
    int rowFrom = row - 1, rowTo = row + 1, colFrom = col - 1, colTo = col + 1;
    if (kind == 1) rowFrom = 0, rowTo = board::GRID - 1, colFrom = colTo = col;
    else if (kind == 2) colFrom = 0, colTo = board::GRID - 1, rowFrom = rowTo = row;
    else if (kind != 3) return;
    for (int r = rowFrom; r <= rowTo; ++r) {
        for (int c = colFrom; c <= colTo; ++c) {
            if (!board::inGrid(r, c)) continue;
            if (EliminateElement* hit = _elements[r][c]) {
                hit->_marked = true;
                if (hit->_effect > 0) effectRemoveElement(r, c);
            }
            markByEffect(r, c);
        }
    }
}

int MapLayer::eliminate(int r1, int c1, int r2, int c2) {
    const board::Cell a{r1, c1};
    const board::Cell b{r2, c2};
    findRuns(false, a, b);
    findRuns(true, a, b);
    for (auto& row : _effectVisited) row.fill(0);
    if (board::inGrid(r1, c1) && board::inGrid(r2, c2)) combineSwapped(a, b);
    return finishMarking();
}

int MapLayer::finishMarking() {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const EliminateElement* piece = _elements[row][col];
            if (piece && piece->_marked && piece->_effect > 0) effectRemoveElement(row, col);
        }
    }
    bool spared = false;
    bool removing = false;
    bool changes = false;
    bool topMarked = false;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            EliminateElement* piece = _elements[row][col];
            if (!piece) continue;
            if (piece->_canBeCollected) piece->_marked = false;
            if (piece->_pendingEffect != 0 && piece->_effect == 0) {
                changes = true;
                piece->_effect = piece->_pendingEffect;
                piece->_pendingEffect = 0;
                piece->_marked = false;
                if (piece->_giftType != GIFT_NONE) piece->_id = piece->_type;
                if (piece->_effect == 4) {
                    piece->_type = 0;
                    piece->_id = EliminateElement::COLOUR_BOMB_ID;
                }
            }
            const Obstruction* top = getTopObstruction(row, col);
            topMarked = topMarked || (top && top->_marked);
            if (piece->_marked && top && top->_protectElement) {
                piece->_marked = false;
                spared = true;
            }
            removing = removing || (piece->_marked && !piece->isEmptyCell());
        }
    }
    _waveChanges = changes || topMarked || removing;
    // Marked tops alone (an item on a blocker over an empty cell) are a wave of their own.
    if (spared || removing || topMarked) return 1;
    clearMarks();
    return 0;
}
