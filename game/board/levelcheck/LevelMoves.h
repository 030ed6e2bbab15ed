#pragma once

#include <array>
#include <set>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/levelcheck/LevelCell.h"

class MapLayer;

// Runs and moves of a board's opening layout, without playing it: a copy of the pieces'
// colours and kinds, with the board's obstructions and walls consulted where the board's
// rules consult them. Trying a swap exchanges the copies only; the board is never changed.
//
// The move search is the board's own hint search: swaps that start in rows and columns 1
// to 9 (up, down, left, right), a run counted without row 0 and column 0, a colour bomb
// or two specials always counting. A move it cannot see does not count, since the board
// reshuffles a layout where its hint search finds nothing.
class LevelMoves {
public:
    // A line of three or more of one colour, from its left or bottom end.
    struct Run {
        LevelCell start;
        int length = 0;
        bool across = false;
        int colour = 0;
    };
    struct Move {
        LevelCell from;
        LevelCell to;
    };

    explicit LevelMoves(const MapLayer& board);

    std::vector<Run> runs() const;
    std::vector<Move> hintMoves();
    // The board would exchange the two pieces (neighbours, both movable, no wall between).
    bool canSwap(LevelCell a, LevelCell b) const;
    // Two specials, or a colour bomb with anything: the swap fires them instead of a run.
    bool isCombination(LevelCell a, LevelCell b) const;
    // The cells of every run once a and b are exchanged, each named by the cell its piece
    // stood on before the swap.
    std::set<LevelCell> runCellsAfterSwap(LevelCell a, LevelCell b);
    // A piece with a picture (not an empty cell).
    bool hasPiece(LevelCell cell) const;

private:
    struct Piece {
        bool present = false;
        bool empty = false;
        int type = 0;
        int effect = 0;
    };

    Piece& at(LevelCell cell) { return _pieces[cell.row][cell.col]; }
    const Piece& at(LevelCell cell) const { return _pieces[cell.row][cell.col]; }
    bool same(int row, int col, int colour) const;
    int lineLength(int row, int col, int dr, int dc) const;
    bool movable(LevelCell cell) const;
    bool wallBetween(LevelCell a, LevelCell b) const;
    bool hintLine(LevelCell cell) const;
    bool swapMakesSomething(LevelCell a, LevelCell b);

    const MapLayer& _board;
    std::array<std::array<Piece, board::GRID>, board::GRID> _pieces{};
};
