#pragma once

#include <array>
#include <map>

#include "tools/bot/BotBoard.h"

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

// Plays the first wave of a swap on a copy of the board by the board's rules: runs and
// the specials they leave, the swapped pair's combination, specials caught in the wave,
// collectables and protected pieces spared, tops marked. Then a straight fall with
// unknown new pieces shows the likely cascade. Limits: a colour bomb that goes off alone
// is taken to pick the commonest colour (the game draws it at random); diagonal feeding,
// warp gates and the obstructions' turn actions are not followed.
class WaveSimulator {
public:
    // Swap cells as the board takes them: where the swap started and where it went.
    static WaveOutcome simulate(const BotBoard& before, int r1, int c1, int r2, int c2);

private:

    explicit WaveSimulator(const BotBoard& before) : _model(before) {}

    void findRuns(bool vertical, board::Cell a, board::Cell b);
    void markRun(int row, int col, int dRow, int dCol, int length);
    void place(int row, int col, int dRow, int dCol, int length, int kind, board::Cell a, board::Cell b);
    void markTopsAround(int row, int col);
    void markPiece(int row, int col);
    void sweep(int rowFrom, int rowTo, int colFrom, int colTo, bool crossOnly);
    void combine(board::Cell a, board::Cell b);
    void combineColourBomb(const BotCell& bomb, const BotCell& other);
    void fire(int row, int col);
    void finish();
    void settle();
    void settleColumn(int col, std::array<std::array<int, board::GRID>, board::GRID>& colours,
                      std::array<std::array<bool, board::GRID>, board::GRID>& moved, int& distance);
    // Rows above and columns beside the nearest collector; 0 without collectors.
    int collectorDistance(int row, int col) const;
    int countCascades(const std::array<std::array<int, board::GRID>, board::GRID>& colours,
                      const std::array<std::array<bool, board::GRID>, board::GRID>& moved) const;

    BotBoard _model;
    int _distanceBefore = 0;
    WaveOutcome _out;
    int _commonest = 0;
};
