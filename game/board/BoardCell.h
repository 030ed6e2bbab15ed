#pragma once

#include <compare>

#include "engine/base/Geometry.h"

// Cells of the board: 11 x 11, row 0 at the bottom, column 0 at the left. A cell is 64 x 64
// units and the node of whatever sits in cell (row, col) is centred at (col x 64, row x 64)
// in the board's container.
namespace board {

inline constexpr int GRID = 11;
// A cell of the board, or (-1, -1) for none.
struct Cell {
    int row = -1;
    int col = -1;

    bool isSet() const { return row >= 0 && col >= 0; }
    auto operator<=>(const Cell&) const = default;
};
inline constexpr float CELL_SIZE = 64;
// A waypoint that means "wait one step" in a falling animation.
inline constexpr eng::Vec2 WAIT_MARKER{-1, -1};
// One step of a falling animation.
inline constexpr float FALL_STEP = 0.1f;

inline eng::Vec2 cellPoint(int row, int col) { return eng::Vec2(col * CELL_SIZE, row * CELL_SIZE); }
inline bool inGrid(int row, int col) { return row >= 0 && row < GRID && col >= 0 && col < GRID; }
inline bool isWaitMarker(const eng::Vec2& point) { return point.x < 0; }

}  // namespace board
