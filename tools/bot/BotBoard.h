#pragma once

#include <array>

#include "game/board/BoardCell.h"

class MapLayer;

// An obstruction as far as the bot cares: what it does to the piece in its cell.
struct BotTop {
    bool present = false;
    int id = 0;
    int eliminateType = 0;
    bool stops = false;     // the piece never joins a run
    bool protects = false;  // the piece survives being marked
    bool byEffect = false;  // effects remove it
    bool open = true;       // pieces fall into and out of the cell
    bool moves = false;     // it travels with its piece when swapped
};

// What the bot knows of one board cell: a copy of the piece's fields and of the two upper
// obstructions of its stack, plus scratch marks for a simulated wave.
struct BotCell {
    bool exists = false;   // part of the board (the grid holds a piece object there)
    bool picture = false;  // a real piece, not an empty cell waiting for the fall
    int id = 0;
    int colour = 0;
    int effect = 0;
    bool collectable = false;
    BotTop top;
    BotTop below;         // the obstruction under the top, which a travelling top uncovers
    bool collector = false;  // a collector: takes a collectable from the cell above

    bool marked = false;
    bool topMarked = false;
    int pending = 0;
    bool fired = false;
};

// A snapshot of a board's model fields, taken read-only, on which the bot tries swaps
// without touching the game. It follows the board's own rules of what lines up (see
// matches()); everything else about a wave is in WaveSimulator.
class BotBoard {
public:
    static BotBoard read(const MapLayer& board);

    BotCell& at(int row, int col) { return _cells[row][col]; }
    const BotCell& at(int row, int col) const { return _cells[row][col]; }
    // The cell takes part in a run of `colour`: in the grid, colour not 0, the top does
    // not stop the piece, and the piece has that colour.
    bool matches(int row, int col, int colour) const;
    // The two pieces change cells, and tops that travel with their piece go along, as the
    // board's exchange moves them (a stack's third obstruction is not known: a top that
    // leaves uncovers at most the one below it).
    void exchange(int r1, int c1, int r2, int c2);
    // Pieces with a picture and colour, counted by colour (index 0 unused).
    std::array<int, 10> colourCounts() const;

private:
    std::array<std::array<BotCell, board::GRID>, board::GRID> _cells{};
};
