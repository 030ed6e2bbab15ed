#pragma once

#include <cstdint>

// Everything the player can own. The ids are what the settings keys ("item_%d") and the
// data files use, so they never change. Ids outside this list are accepted everywhere and
// count from 0 (a data file may name one).
enum class QvItem : int32_t {
    TALISMAN = 1,
    BOMB = 2,
    SHOVEL = 3,
    STEP_5 = 4,
    ENERGY_SMALL = 5,
    ENERGY_BIG = 6,
    ENERGY_HUGE = 7,
    ENERGY = 8,
    GOLD = 100,
    CION = 1000,
    // Every item; it is never stored.
    ALL = 9999,
};

inline constexpr int toId(QvItem item) { return static_cast<int>(item); }

// One count of an item paid by a data table (an award, a task) lies from 0 to this: the
// real tables pay at most a few hundred, and a hostile one can never wrap a sum.
constexpr int MAX_AWARD_COUNT = 1000000;
