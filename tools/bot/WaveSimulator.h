#pragma once

#include <array>
#include <map>

#include "game/board/model/BoardModel.h"
#include "game/board/model/WaveMarks.h"

// What one swap would do, as far as the bot can tell from the board before it.
struct WaveOutcome {
    bool productive = false;  // the game keeps the swap (something is removed or spared)
    int removed = 0;          // pieces taken off the board
    std::map<int, int> piecesById;
    std::map<int, int> obstructionsById;
    std::array<int, 5> made{};  // special pieces left behind, by kind (1..4)
    bool combined = false;      // the swapped pair went off together as a combination
    int fired = 0;              // special pieces set off
    int cascadeRuns = 0;        // runs the pieces falling into the gaps would line up
    int collectableProgress = 0;  // cells the collectables come nearer to a collector
    int collectablesDelivered = 0;  // collectables that land just above a collector
};

// Plays the first wave of a swap on a copy of the board model by the board's own rules
// (MatchRules: runs and the specials they leave, the swapped pair's combination, specials
// caught in the wave, collectables and protected pieces spared, tops marked). Then a
// straight fall with unknown new pieces shows the likely cascade. Limits: a colour bomb
// that goes off alone is taken to pick the commonest colour (the game draws it at random);
// diagonal feeding, warp gates and the obstructions' turn actions are not followed.
class WaveSimulator {
public:
    // Swap cells as the board takes them: where the swap started and where it went. The
    // model is the board's before the swap, with no wave marked on it.
    static WaveOutcome simulate(const BoardModel& before, int r1, int c1, int r2, int c2);
    // Pieces with a picture and colour, counted by colour (index 0 unused).
    static std::array<int, 10> colourCounts(const BoardModel& model);

private:
    explicit WaveSimulator(const BoardModel& before) : _model(before) {}

    void tally(const WaveMarks& marks);
    void settle();
    void settleColumn(int col, std::array<std::array<int, board::GRID>, board::GRID>& colours,
                      std::array<std::array<bool, board::GRID>, board::GRID>& moved, int& distance);
    // The colour the bot counts a settled piece as. A colour bomb the wave made keeps the
    // colour of its run: the bot overrates the cascades next to it (a bomb never matches).
    int colourSeen(int row, int col) const;
    // Pieces fall into and out of the cell.
    bool open(int row, int col) const;
    bool isCollector(int row, int col) const;
    // The top keeps the piece out of runs.
    bool stops(int row, int col) const;
    // Rows above and columns beside the nearest collector; 0 without collectors.
    int collectorDistance(int row, int col) const;
    int countCascades(const std::array<std::array<int, board::GRID>, board::GRID>& colours,
                      const std::array<std::array<bool, board::GRID>, board::GRID>& moved) const;

    BoardModel _model;
    std::array<std::array<int, board::GRID>, board::GRID> _colourBefore{};
    int _distanceBefore = 0;
    WaveOutcome _out;
};
