/*
 * Turns the feed analysis and the state of the board into problem lines on one report. Feeding,
 * gates, collectors and spawn weights are judged in turn and none stops the others, so one pass
 * gathers the problems of all four. Whether cells are fed or can reach a collector comes from the
 * feed, which holds its own copy of the board, while gates, pieces and weights are read from the
 * board itself. The two must therefore describe the same layout when the checks run.
 */
#include "game/board/levelcheck/LevelBoardRules.h"

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/WarpGate.h"
#include "game/board/levelcheck/LevelFeed.h"
#include "game/board/levelcheck/LevelReport.h"

void LevelBoardRules::check(const std::map<std::string, int>& targets, LevelReport& report) const {
    checkFeeding(report);
    checkGates(report);
    // Having the key is enough, whatever its number: such a level has its spawn cells checked even
    // when no collectable is placed on the board.
    checkCollectors(targets.count("e50") != 0, report);
    checkWeights(report);
}

// One line for each stretch of a column that nothing feeds, at its top cell.
void LevelBoardRules::checkFeeding(LevelReport& report) const {
    for (int col = 0; col < board::GRID; ++col) {
        int below = 0;
        // The loop runs one row past the grid so that a stretch reaching the top edge is still
        // closed and reported. With rows 3 to 5 unfed and row 6 fed, below is 3 at row 6, and the
        // line goes to row 5 with "nor the 2 cells below it". A gap in the board ends a stretch
        // just as a fed cell does.
        for (int row = 0; row <= board::GRID; ++row) {
            board::Cell cell{row, col};
            bool unfed = row < board::GRID && _feed.isBoardCell(cell) && !_feed.isFed(cell);
            if (unfed) {
                ++below;
                continue;
            }
            if (below == 0) continue;
            std::string text = "gets no new pieces: no creator, warp gate or fed cell above it feeds it";
            if (below == 2) text += " (nor the cell below it)";
            if (below > 2) text += " (nor the " + std::to_string(below - 1) + " cells below it)";
            report.add({row - 1, col}, text);
            below = 0;
        }
    }
}

void LevelBoardRules::checkGates(LevelReport& report) const {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            for (const Obstruction* obstruction : _board._obstructions[row][col]) {
                if (const auto* gate = dynamic_cast<const WarpGate*>(obstruction)) checkGate(*gate, {row, col}, report);
            }
        }
    }
}

// A partner must be a board cell holding the other kind of gate, paired back with this one.
void LevelBoardRules::checkGate(const WarpGate& gate, board::Cell cell, LevelReport& report) const {
    // Without a known type there is no telling which partner field counts, so the other tests are
    // left out.
    if (gate._gateType != WarpGate::EXIT && gate._gateType != WarpGate::ENTRANCE) {
        report.add(cell, "warp gate has gateType " + std::to_string(gate._gateType) +
                             ", neither 1 (exit) nor 2 (entrance)");
        return;
    }
    bool exit = gate._gateType == WarpGate::EXIT;
    const char* kind = exit ? "warp gate exit" : "warp gate entrance";
    const board::Cell& partner = exit ? gate._entranceCell : gate._exitCell;
    // There is no return here: a gate off the board can get a second line about its partner.
    if (!_feed.isBoardCell(cell)) report.add(cell, std::string(kind) + " lies on no board cell");
    if (!partner.isSet()) {
        report.add(cell, std::string(kind) + " has no partner: no other gate of its group has its gateId and gateType " +
                             (exit ? "2" : "1"));
        return;
    }
    const board::Cell other = partner;
    const WarpGate* back = _board.findWarpGate(other.row, other.col, exit ? WarpGate::ENTRANCE : WarpGate::EXIT);
    const board::Cell* backCell = back ? (exit ? &back->_exitCell : &back->_entranceCell) : nullptr;
    // The link has to hold both ways: an entrance at (2, 3) naming the exit (6, 3) passes only if
    // that exit names (2, 3). The null test must stand before backCell is read, since no gate of
    // the other kind may be there.
    if (!_feed.isBoardCell(other) || !backCell || !backCell->isSet() || *backCell != cell) {
        report.add(cell, std::string(kind) + " is paired with " + cellName(other) +
                             ", which is no board cell with a gate paired back with it");
    }
}

void LevelBoardRules::checkCollectors(bool collecting, LevelReport& report) const {
    bool collectables = collecting;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            // A collector belongs to the cell one row above it, hence row + 1.
            if (_board.findStick(row, col, COLLECTOR) && !_feed.isBoardCell({row + 1, col})) {
                report.add({row, col}, "collector lies below no board cell");
            }
            const EliminateElement* piece = _board._elements[row][col];
            if (!piece || !piece->_canBeCollected) continue;
            collectables = true;
            if (!_feed.reachesCollector({row, col})) {
                report.add({row, col}, "collectable cannot be brought to a collector (by falling, gates or swaps)");
            }
        }
    }
    // With no cell above a collector every spawn cell would fail for that same reason, so they are
    // not listed one by one.
    if (!collectables || _feed.collectingCells().empty()) return;
    for (board::Cell spawn : _feed.spawnCells()) {
        if (!_feed.reachesCollector(spawn)) {
            report.add(spawn, "a collectable spawned here cannot be brought to a collector");
        }
    }
}

// Draws above the sum all give colour 1, which is never what a designer means.
void LevelBoardRules::checkWeights(LevelReport& report) const {
    // Weights matter only where a creator draws from them.
    if (_feed.spawnCells().empty()) return;
    long long sum = 0;
    for (int weight : _board.spawnWeights()) sum += weight;
    if (sum != 100) report.add("spawn weights e_1 to e_9 add up to " + std::to_string(sum) + ", not 100");
}
