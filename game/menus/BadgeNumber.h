#pragma once

#include <cstddef>
#include <string>

// How a count is written on a badge or counter that holds only a few characters: whole
// when it fits, else in thousands, millions or billions ("1.2K", "34M"), with one decimal
// where it fits. The figure is cut, never rounded up, so a badge never shows more than
// the player holds. The digit atlases carry the ".", "K", "M" and "B" this needs.
class BadgeNumber {
public:
    static constexpr size_t COUNTER_CHARS = 5;  // the map's energy and gold counters
    static constexpr size_t BADGE_CHARS = 3;    // item badges

    static std::string text(int number, size_t maxChars = COUNTER_CHARS);
};
