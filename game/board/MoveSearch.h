#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/board/BoardCell.h"

class BoardModel;
class MapLayer;

// The possible-move search and the swap permission, on a copy of what they read of the
// board: each cell's colour and special kind (they travel with a swap), whether its piece
// may be swapped, whether its top stops it from joining runs, and the walls on its edges
// (they stay). Made fresh for each search, it keeps the search on a few small arrays
// instead of the piece and obstruction nodes. The rules are the board's: canMove() is
// MapLayer::canMoveElement, joins() is MatchRules::joins.
class MoveSearch {
public:
    // A swap and the cells (after it) whose pieces make it count.
    struct Move {
        board::Cell from;
        board::Cell to;
        std::vector<board::Cell> cells;
    };

    explicit MoveSearch(const BoardModel& model);
    // On the board model of the board's nodes as they are.
    explicit MoveSearch(const MapLayer& board);

    // Result codes as MapLayer::canMoveElement.
    int canMove(int r1, int c1, int r2, int c2) const;
    // The first move in the search order (sources rows and columns 1 to 9; up, down, left,
    // right), or false.
    bool findMove(Move& move);
    // The pair test on the board as it is, the two pieces already exchanged; fills `cells`.
    bool judgePair(int r1, int c1, int r2, int c2, std::vector<board::Cell>& cells) const;

private:
    static constexpr int N = 11;
    enum Flag : uint8_t {
        MOVABLE = 1,
        STOP = 2,
        UP_WALL = 4,
        RIGHT_WALL = 8,
        DOWN_WALL = 16,
        LEFT_WALL = 32,
    };

    static int at(int row, int col) { return row * N + col; }
    static bool inGrid(int row, int col) { return row >= 0 && row < N && col >= 0 && col < N; }
    // MatchRules::joins on the copy, for a colour that is not 0 and a cell
    // in the grid.
    bool joins(int row, int col, int colour) const {
        const int i = at(row, col);
        return !(_flags[i] & STOP) && _colour[i] == colour;
    }
    bool judgeOne(int row, int col, std::vector<board::Cell>& cells) const;
    void exchange(int a, int b);

    // Runs of a cell's own colour from the cell on, per direction (up, down, left, right),
    // as the pair test counts them: made before any exchange, they give the test's answer
    // for a swap of two different colours without walking the lines.
    enum Direction { UP, DOWN, LEFT, RIGHT };
    void countRuns();
    bool joinsOwn(int i) const { return _colour[i] != 0 && !(_flags[i] & STOP); }
    // Whether `colour`, landing on (row, col) from the neighbouring cell `from`, makes a
    // run there.
    bool makesRun(int row, int col, int from, int colour) const;
    bool mayMatch(int r1, int c1, int r2, int c2) const;

    std::array<int, N * N> _colour{};
    std::array<int, N * N> _kind{};
    std::array<uint8_t, N * N> _flags{};
    std::array<std::array<uint8_t, N * N>, 4> _run{};
};
