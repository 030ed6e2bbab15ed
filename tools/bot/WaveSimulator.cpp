/*
 * Estimates what a swap does by playing its first wave on a private copy of the board model.
 * simulate notes the collectables' distances, exchanges the two cells, lets MatchRules mark the
 * wave, and has tally turn the marks into counts. For a productive swap, settle then drops the
 * remaining pieces column by column into a colour grid and a moved grid, and countCascades looks
 * for new runs there. The model itself is not compacted, so the settled board exists only in those
 * two grids. Row 0 is the bottom row.
 */
#include "tools/bot/WaveSimulator.h"

#include <algorithm>
#include <cstdlib>

#include "game/board/model/MatchRules.h"

namespace {

constexpr int GRID = board::GRID;
constexpr int LAST_START = GRID - 3;
constexpr int COLOUR_BOMB = 4;

using ColourGrid = std::array<std::array<int, GRID>, GRID>;
using FlagGrid = std::array<std::array<bool, GRID>, GRID>;

}  // namespace

WaveOutcome WaveSimulator::simulate(const BoardModel& before, int r1, int c1, int r2, int c2) {
    WaveSimulator wave(before);
    const std::array<int, 10> counts = colourCounts(before);
    // The search starts at index 1, so the answer is a real colour. Ties go to the lowest colour
    // number, which keeps the outcome the same for the same board.
    const int commonest = static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const ModelCell& cell = before.at(row, col);
            // Summed before the exchange, so progress made by the swap itself counts as well as
            // progress made by the fall.
            if (cell.exists && cell.piece.collectable) wave._distanceBefore += wave.collectorDistance(row, col);
        }
    }
    wave._model.exchange({r1, c1}, {r2, c2});
    // Taken after the exchange but before markWave, which changes the model: colourSeen needs the
    // colour a cell had when its run was formed.
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) wave._colourBefore[row][col] = wave._model.at(row, col).piece.colour;
    }
    const auto bombColour = [commonest](const BoardModel&) { return commonest; };
    wave.tally(MatchRules::markWave(wave._model, {r1, c1}, {r2, c2}, bombColour));
    // An unproductive swap moves nothing, so its progress and cascade counts stay 0.
    if (wave._out.productive) wave.settle();
    return wave._out;
}

std::array<int, 10> WaveSimulator::colourCounts(const BoardModel& model) {
    std::array<int, 10> counts{};
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const ModelCell& cell = model.at(row, col);
            const int colour = cell.piece.colour;
            // The bounds on colour also keep the index inside the ten counters.
            if (cell.exists && !cell.piece.empty && colour > 0 && colour < 10) ++counts[colour];
        }
    }
    return counts;
}

// What the wave marked: the tops and the pieces it removes.
void WaveSimulator::tally(const WaveMarks& marks) {
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const ModelCell& cell = _model.at(row, col);
            // Counted ahead of the piece checks, because a marked top matters even on a cell whose
            // piece stays or is missing.
            if (const ModelObstruction* top = cell.top(); top && top->marked) ++_out.obstructionsById[top->id];
            if (!cell.exists || !cell.piece.marked || cell.piece.empty) continue;
            ++_out.removed;
            ++_out.piecesById[cell.piece.id];
        }
    }
    _out.made = marks.made;
    _out.combined = marks.combined;
    _out.fired = marks.fired;
    // A wave can remove nothing and still be productive, when it spared a piece.
    _out.productive = marks.spared || _out.removed > 0;
}

int WaveSimulator::colourSeen(int row, int col) const {
    const ModelPiece& piece = _model.at(row, col).piece;
    // The check on the earlier colour matters: where it was 0 there is no run colour to restore,
    // and the piece's present colour is used.
    const bool madeBomb = piece.special == COLOUR_BOMB && piece.id == ModelPiece::COLOUR_BOMB_ID &&
                          _colourBefore[row][col] != 0;
    return madeBomb ? _colourBefore[row][col] : piece.colour;
}

bool WaveSimulator::open(int row, int col) const {
    const ModelObstruction* top = _model.at(row, col).top();
    return _model.at(row, col).exists && (!top || top->canThrough);
}

bool WaveSimulator::stops(int row, int col) const {
    const ModelObstruction* top = _model.at(row, col).top();
    return top && top->stopsPiece;
}

bool WaveSimulator::isCollector(int row, int col) const { return _model.at(row, col).hasKind(COLLECTOR); }

// Removed pieces leave gaps; what is left above falls straight down within its stretch
// of open cells, and unknown pieces (colour 0, never matching) fill the top.
void WaveSimulator::settle() {
    ColourGrid colours{};
    FlagGrid moved{};
    for (int row = 0; row < GRID; ++row) {
        for (int col = 0; col < GRID; ++col) {
            const ModelCell& cell = _model.at(row, col);
            // Every cell gets its unsettled colour first. settleColumn skips closed cells, so
            // those keep this value and stay unmoved.
            colours[row][col] = cell.exists && !cell.piece.empty ? colourSeen(row, col) : 0;
        }
    }
    int distance = 0;
    for (int col = 0; col < GRID; ++col) settleColumn(col, colours, moved, distance);
    _out.collectableProgress = _distanceBefore - distance;
    _out.cascadeRuns = countCascades(colours, moved);
}

int WaveSimulator::collectorDistance(int row, int col) const {
    int nearest = -1;
    // Only rows below the piece are searched. From row 5, column 3, a collector at row 0, column 4
    // is 5 - 0 - 1 + 1 = 5 away; one directly underneath is 0 away.
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < GRID; ++c) {
            if (!isCollector(r, c)) continue;
            const int distance = row - r - 1 + std::abs(col - c);
            if (nearest < 0 || distance < nearest) nearest = distance;
        }
    }
    return std::max(nearest, 0);
}

void WaveSimulator::settleColumn(int col, ColourGrid& colours, FlagGrid& moved, int& distance) {
    int row = 0;
    while (row < GRID) {
        if (!open(row, col)) {
            ++row;
            continue;
        }
        int fill = row;  // the lowest free cell of this stretch
        // Here row reads upwards while fill marks where the next kept piece lands. With five open
        // cells and the pieces in rows 1 and 2 marked, row 0 stays, row 3 lands in 1, row 4 in 2,
        // and rows 3 and 4 are left to fill. A closed cell ends the stretch, so nothing falls past
        // it.
        for (; row < GRID && open(row, col); ++row) {
            const ModelPiece& piece = _model.at(row, col).piece;
            if (piece.marked || piece.empty) continue;
            if (piece.collectable) {
                distance += collectorDistance(fill, col);
                if (fill > 0 && isCollector(fill - 1, col)) ++_out.collectablesDelivered;
            }
            // The colour is asked for at the source cell, since _colourBefore is indexed by
            // positions before the fall.
            colours[fill][col] = colourSeen(row, col);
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
            // A run is followed to its end and then jumped over, so it counts once per direction:
            // 2 2 2 2 5 gives length 4, one run, and goes on at m = 4. A start of colour 0 or
            // under a stopping top has length 0, and the max still moves on by one.
            for (int m = 0; m <= LAST_START;) {
                const int row = vertical ? m : line;
                const int col = vertical ? line : m;
                const int colour = colours[row][col];
                int length = 0;
                bool anyMoved = false;
                for (int r = row, c = col; board::inGrid(r, c) && colour != 0 && colours[r][c] == colour &&
                                           !stops(r, c);
                     r += dRow, c += dCol) {
                    anyMoved = anyMoved || moved[r][c];
                    ++length;
                }
                // Without a moved piece the run was not brought about by the fall, so it is no
                // cascade.
                if (length >= 3 && anyMoved) ++runs;
                m += std::max(length, 1);
            }
        }
    }
    return runs;
}
