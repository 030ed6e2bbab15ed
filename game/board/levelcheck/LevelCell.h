#pragma once

#include <compare>

// A cell of a level as the checks name it: row 0 at the bottom, column 0 at the left.
struct LevelCell {
    int row = -1;
    int col = -1;

    auto operator<=>(const LevelCell&) const = default;
};
