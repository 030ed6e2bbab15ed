#pragma once

#include <cstddef>

#include "game/board/BoardCell.h"

// What one obstruction did at the quiet board: the jumping monster hopped from `cell` (its
// place `index` in that stack, bottom first) onto the top of the stack at `to`, or a
// colour changer gave its piece at `cell` the colour (and id) `colour`.
struct ObstructionAction {
    enum class Kind { HOP, RECOLOUR };
    Kind kind = Kind::HOP;
    board::Cell cell;
    size_t index = 0;
    board::Cell to;
    int colour = 0;
};
