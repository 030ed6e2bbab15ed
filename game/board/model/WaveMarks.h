#pragma once

#include <array>
#include <vector>

#include "game/board/BoardCell.h"

// The colour bomb whose targets a wave set, and the cells it takes (in the order it took
// them); a bomb listed with none took nothing, or its targets were cleared.
struct BombTargets {
    board::Cell bomb;
    std::vector<board::Cell> targets;
};

// What marking one wave did, beyond the marks it left on the model.
struct WaveMarks {
    // Anything to remove (a piece or the top of a stack), or a piece spared by protection.
    bool removes = false;
    // Whether the wave removes or changes anything: a piece or a top to remove, a special made.
    bool changes = false;
    // A marked piece was spared by the top over it.
    bool spared = false;
    // The swapped pair went off together as a combination.
    bool combined = false;
    // Special pieces set off.
    int fired = 0;
    // Special pieces made, by kind (1..4).
    std::array<int, 5> made{};
    std::vector<BombTargets> bombs;
};
