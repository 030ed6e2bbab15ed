#pragma once

#include <set>
#include <utility>
#include <vector>

#include "game/board/BoardCell.h"

class MapLayer;

// Runs and moves of a board's opening layout, by the board's own rules and without
// playing: runs are lines of three or more that pass the board's run test
// (MatchRules::joins), a swap is allowed when canMoveElement says so, and a move is
// what the board's hint search (haveEliminateStep) finds; the board reshuffles a layout
// where that finds nothing. Looking at a swap exchanges the two pieces in the board's grid
// and back, as the hint search does; nothing else of the board changes.
class LevelMoves {
public:
    // A line of three or more of one colour, from its left or bottom end.
    struct Run {
        board::Cell start;
        int length = 0;
        bool across = false;
        int colour = 0;
    };

    explicit LevelMoves(MapLayer& board) : _board(board) {}

    std::vector<Run> runs() const;
    bool hasMove();
    bool canSwap(board::Cell a, board::Cell b) const;
    // Two specials, or a colour bomb with anything: the swap fires them instead of a run.
    bool isCombination(board::Cell a, board::Cell b) const;
    // The cells of every run once a and b are exchanged, each named by the cell its piece
    // stood on before the swap.
    std::set<board::Cell> runCellsAfterSwap(board::Cell a, board::Cell b);
    // A piece with a picture (not an empty cell).
    bool hasPiece(board::Cell cell) const;
    // The swaps the board allows (a with the cell right of or above it) that line up a run
    // no wave can remove: every piece of it under a top that protects it, and no top the
    // run marks. The turn would end with the run standing, and the hint keeps finding it.
    std::vector<std::pair<board::Cell, board::Cell>> stuckRunSwaps();

private:
    bool isStuck(const Run& run) const;
    void exchange(board::Cell a, board::Cell b);

    MapLayer& _board;
};
