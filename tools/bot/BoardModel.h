#pragma once

#include <array>

#include "game/board/BoardCell.h"

class MapLayer;

// What the bot knows of one board cell: a copy of the piece's and its top obstruction's
// fields, plus scratch marks for a simulated wave.
struct ModelCell {
    bool exists = false;   // part of the board (the grid holds a piece object there)
    bool picture = false;  // a real piece, not an empty cell waiting for the fall
    int id = 0;
    int colour = 0;
    int effect = 0;
    bool collectable = false;
    bool hasTop = false;
    int topId = 0;
    int topEliminateType = 0;
    bool topStops = false;     // the piece never joins a run
    bool topProtects = false;  // the piece survives being marked
    bool topByEffect = false;  // effects remove the top
    bool open = true;          // pieces fall into and out of the cell (no top, or one they pass)
    bool collector = false;    // a collector: takes a collectable from the cell above

    bool marked = false;
    bool topMarked = false;
    int pending = 0;
    bool fired = false;
};

// A snapshot of a board's model fields, taken read-only, on which the bot tries swaps
// without touching the game. It follows the board's own rules of what lines up (see
// matches()); everything else about a wave is in WaveSimulator.
class BoardModel {
public:
    static BoardModel read(const MapLayer& board);

    ModelCell& at(int row, int col) { return _cells[row][col]; }
    const ModelCell& at(int row, int col) const { return _cells[row][col]; }
    // The cell takes part in a run of `colour`: in the grid, colour not 0, the top does
    // not stop the piece, and the piece has that colour.
    bool matches(int row, int col, int colour) const;
    // The two pieces change cells (the obstructions stay: the bot only needs what lines up).
    void exchange(int r1, int c1, int r2, int c2);
    // Pieces with a picture and colour, counted by colour (index 0 unused).
    std::array<int, 10> colourCounts() const;

private:
    std::array<std::array<ModelCell, board::GRID>, board::GRID> _cells{};
};
