// Finding runs, placing the specials they leave, the swapped pair's combination and the
// specials fired in the wave, on the board model.
#include "game/board/model/MatchRules.h"

#include <cstdlib>

#include "game/board/model/BoardModel.h"

namespace {

constexpr int LAST_START = board::GRID - 3;
constexpr int COLOUR_BOMB = 4;

bool isLineClearer(int kind) { return kind == 1 || kind == 2; }

}  // namespace

WaveMarks MatchRules::markWave(BoardModel& model, board::Cell a, board::Cell b, const BombColour& bombColour) {
    MatchRules rules(model, a, b, bombColour);
    rules.findRuns(false);
    rules.findRuns(true);
    if (board::inGrid(a.row, a.col) && board::inGrid(b.row, b.col)) rules.combineSwapped();
    rules.finish();
    return rules._marks;
}

int MatchRules::drawBombColour(const BoardModel& model) {
    int start = static_cast<int>(lrand48() % board::GRID) * board::GRID;
    start += static_cast<int>(lrand48() % board::GRID);
    auto usable = [&model](int index) {
        const ModelCell& cell = model.at(index / board::GRID, index % board::GRID);
        return cell.exists && !cell.piece.empty && cell.piece.colour != 0;
    };
    int found = -1;
    for (int i = start; i < board::GRID * board::GRID && found < 0; ++i) found = usable(i) ? i : -1;
    for (int i = start - 1; i >= 0 && found < 0; --i) found = usable(i) ? i : -1;
    return found < 0 ? -1 : model.at(found / board::GRID, found % board::GRID).piece.colour;
}

bool MatchRules::joins(const BoardModel& model, int row, int col, int colour) {
    if (colour == 0 || !board::inGrid(row, col)) return false;
    const ModelCell& cell = model.at(row, col);
    const ModelObstruction* top = cell.top();
    if (top && top->stopsPiece) return false;
    return cell.exists && cell.piece.colour == colour;
}

// Only tops are ever marked; a neighbour off the grid counts as an empty stack.
void MatchRules::markTopsByRemoval(BoardModel& model, int row, int col) {
    struct Side {
        int dRow, dCol, typeA, typeB;
    };
    constexpr Side SIDES[] = {{0, 0, 0, 0}, {1, 0, 1, 6}, {-1, 0, 1, 4}, {0, 1, 1, 7}, {0, -1, 1, 5}};
    for (const Side& side : SIDES) {
        const int r = row + side.dRow;
        const int c = col + side.dCol;
        ModelObstruction* top = board::inGrid(r, c) ? model.at(r, c).top() : nullptr;
        if (top && (top->eliminateType == side.typeA || top->eliminateType == side.typeB)) top->marked = true;
    }
}

ModelPiece* MatchRules::piece(int row, int col) {
    ModelCell& cell = _model.at(row, col);
    return cell.exists ? &cell.piece : nullptr;
}

// The run from (row, col) in one direction, made of the colour of the starting cell's piece.
int MatchRules::runLength(int row, int col, int dRow, int dCol) const {
    const int colour = _model.at(row, col).piece.colour;
    int length = 0;
    while (joins(_model, row + length * dRow, col + length * dCol, colour)) ++length;
    return length;
}

void MatchRules::markRun(int row, int col, int dRow, int dCol, int length) {
    for (int i = 0; i < length; ++i) {
        piece(row + i * dRow, col + i * dCol)->marked = true;
        markTopsByRemoval(_model, row + i * dRow, col + i * dCol);
    }
}

// On the first cell of the run that is a swap cell, else on the run's first cell.
void MatchRules::placeSpecial(int row, int col, int dRow, int dCol, int length, int kind) {
    int at = 0;
    for (int i = 0; i < length; ++i) {
        const board::Cell cell{row + i * dRow, col + i * dCol};
        if (cell == _a || cell == _b) {
            at = i;
            break;
        }
    }
    piece(row + at * dRow, col + at * dCol)->pendingSpecial = kind;
}

// Every start is tried, so the tail of a long run is met again as a shorter one; its cells
// are marked by then, so it places no second special.
void MatchRules::findRuns(bool vertical) {
    const int dRow = vertical ? 1 : 0;
    const int dCol = vertical ? 0 : 1;
    for (int line = 0; line < board::GRID; ++line) {
        for (int m = 0; m <= LAST_START; ++m) {
            const int row = vertical ? m : line;
            const int col = vertical ? line : m;
            if (!_model.at(row, col).exists) continue;
            const int length = runLength(row, col, dRow, dCol);
            if (length < 3) continue;
            int marked = 0;
            for (int i = 0; i < length; ++i) marked += piece(row + i * dRow, col + i * dCol)->marked ? 1 : 0;
            markRun(row, col, dRow, dCol, length);
            int kind = 0;
            if (length >= 5) kind = COLOUR_BOMB;
            else if (length == 4) kind = vertical ? (marked == 0 ? 2 : 3) : 1;
            else if (vertical && marked == 1) kind = 3;
            const bool place = vertical ? marked <= 1 : marked == 0;
            if (kind != 0 && place) placeSpecial(row, col, dRow, dCol, length, kind);
        }
    }
}

void MatchRules::markByEffect(int row, int col) {
    ModelObstruction* top = _model.at(row, col).top();
    if (top && top->byEffect) top->marked = true;
}

// Marks the pieces of rows rowFrom..rowTo and columns colFrom..colTo: with crossOnly the
// union of those whole rows and whole columns, otherwise the rectangle they span.
void MatchRules::sweepLines(int rowFrom, int rowTo, int colFrom, int colTo, bool crossOnly) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const bool inRows = row >= rowFrom && row <= rowTo;
            const bool inCols = col >= colFrom && col <= colTo;
            if (crossOnly ? !(inRows || inCols) : !(inRows && inCols)) continue;
            if (ModelPiece* hit = piece(row, col)) hit->marked = true;
            markByEffect(row, col);
        }
    }
}

// A partner of colour 0 (a piece that never matches) takes every other piece of colour 0,
// other colour bombs among them; empty cells and collectables have no colour to take.
bool MatchRules::takenByColourBomb(int row, int col, board::Cell bomb, int colour) const {
    const ModelCell& cell = _model.at(row, col);
    if (!cell.exists || cell.piece.colour != colour) return false;
    return colour != 0 || (board::Cell{row, col} != bomb && !cell.piece.empty && !cell.piece.collectable);
}

void MatchRules::combineColourBomb(board::Cell bomb, board::Cell other) {
    BombTargets& taken = _marks.bombs.emplace_back(BombTargets{bomb, {}});
    const int colour = _model.at(other).piece.colour;
    const int kind = _model.at(other).piece.special;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (!takenByColourBomb(row, col, bomb, colour)) continue;
            ModelPiece* hit = piece(row, col);
            if (kind > 0) hit->special = kind;
            hit->marked = true;
            taken.targets.push_back({row, col});
            markTopsByRemoval(_model, row, col);
        }
    }
}

// The pair's own effects do not fire in this wave: the combination replaces them.
void MatchRules::combineSwapped() {
    for (board::Cell cell : {_a, _b}) {
        const ModelObstruction* top = _model.at(cell).top();
        if (top && top->stopsPiece) return;
    }
    ModelPiece* p = piece(_a.row, _a.col);
    ModelPiece* q = piece(_b.row, _b.col);
    if (!p || !q) return;
    const int kp = p->special;
    const int kq = q->special;
    auto pair = [kp, kq](int x, int y) { return (kp == x && kq == y) || (kp == y && kq == x); };
    const int r = _b.row;
    const int c = _b.col;
    if (isLineClearer(kp) && isLineClearer(kq)) {
        sweepLines(r, r, c, c, true);
    } else if (pair(1, 3)) {
        sweepLines(-1, -1, c - 1, c + 1, true);
    } else if (pair(2, 3)) {
        sweepLines(r - 1, r + 1, -1, -1, true);
    } else if (pair(3, 3)) {
        sweepLines(r - 2, r + 1, c - 2, c + 2, false);
    } else if (pair(COLOUR_BOMB, COLOUR_BOMB)) {
        _marks.bombs.push_back({_a, {}});
        _marks.bombs.push_back({_b, {}});
        sweepLines(0, board::GRID - 1, 0, board::GRID - 1, false);
    } else if ((kp == COLOUR_BOMB || kq == COLOUR_BOMB) && !p->collectable && !q->collectable) {
        combineColourBomb(kp == COLOUR_BOMB ? _a : _b, kp == COLOUR_BOMB ? _b : _a);
        p->marked = true;
        q->marked = true;
    } else {
        return;
    }
    _marks.combined = true;
    for (board::Cell cell : {_a, _b}) {
        markTopsByRemoval(_model, cell.row, cell.col);
        _fired[cell.row][cell.col] = true;
    }
}

void MatchRules::fireColourBomb(board::Cell bomb) {
    const int colour = _bombColour(_model);
    // A bomb that survived an earlier wave (protected) may still list pieces long gone.
    BombTargets& taken = _marks.bombs.emplace_back(BombTargets{bomb, {}});
    if (colour >= 0) markColour(_model, colour, &taken.targets);
}

void MatchRules::markColour(BoardModel& model, int colour, std::vector<board::Cell>* targets) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (!joins(model, row, col, colour)) continue;
            model.at(row, col).piece.marked = true;
            if (targets) targets->push_back({row, col});
            markTopsByRemoval(model, row, col);
        }
    }
}

// Specials caught in a sweep go off in turn, depth first; each cell fires once a wave.
void MatchRules::fire(int row, int col) {
    if (!board::inGrid(row, col) || _fired[row][col]) return;
    _fired[row][col] = true;
    const ModelPiece* self = piece(row, col);
    if (!self) return;
    const int kind = self->special;
    if (kind >= 1 && kind <= COLOUR_BOMB) ++_marks.fired;
    if (kind == COLOUR_BOMB) {
        fireColourBomb({row, col});
        return;
    }
    int rowFrom = row - 1, rowTo = row + 1, colFrom = col - 1, colTo = col + 1;
    if (kind == 1) rowFrom = 0, rowTo = board::GRID - 1, colFrom = colTo = col;
    else if (kind == 2) colFrom = 0, colTo = board::GRID - 1, rowFrom = rowTo = row;
    else if (kind != 3) return;
    for (int r = rowFrom; r <= rowTo; ++r) {
        for (int c = colFrom; c <= colTo; ++c) {
            if (!board::inGrid(r, c)) continue;
            if (ModelPiece* hit = piece(r, c)) {
                hit->marked = true;
                if (hit->special > 0) fire(r, c);
            }
            markByEffect(r, c);
        }
    }
}

// Specials caught go off; collectables, new specials and protected pieces stay; what is
// still marked is removed. A wave that removes nothing leaves no mark behind.
void MatchRules::finish() {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const ModelPiece* p = piece(row, col);
            if (p && p->marked && p->special > 0) fire(row, col);
        }
    }
    bool removing = false;
    bool topMarked = false;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            ModelPiece* p = piece(row, col);
            if (!p) continue;
            settle(*p);
            const ModelObstruction* top = _model.at(row, col).top();
            topMarked = topMarked || (top && top->marked);
            if (p->marked && top && top->protectsPiece) {
                p->marked = false;
                _marks.spared = true;
            }
            removing = removing || (p->marked && !p->empty);
        }
    }
    _marks.changes = _marks.changes || topMarked || removing;
    // Marked tops alone (an item on a blocker over an empty cell) are a wave of their own.
    _marks.removes = _marks.spared || removing || topMarked;
    if (!_marks.removes) _model.clearMarks();
}

// A collectable is never removed; a special a run left takes its place on a plain piece,
// which stays.
void MatchRules::settle(ModelPiece& p) {
    if (p.collectable) p.marked = false;
    if (p.pendingSpecial == 0 || p.special != 0) return;
    _marks.changes = true;
    ++_marks.made[p.pendingSpecial];
    p.special = p.pendingSpecial;
    p.pendingSpecial = 0;
    p.marked = false;
    if (p.gift != GIFT_NONE) p.id = p.colour;
    if (p.special == COLOUR_BOMB) {
        p.colour = 0;
        p.id = ModelPiece::COLOUR_BOMB_ID;
    }
}
