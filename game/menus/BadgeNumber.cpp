/*
 * Shortens a count to fit a character limit by trying each unit from thousands upwards, first with
 * a decimal and then without, and returning the first text that fits.
 */
#include "game/menus/BadgeNumber.h"

namespace {

struct Unit {
    long long size;
    char suffix;
};

// Smallest first, as text() stops at the first unit that fits and so keeps the most detail.
constexpr Unit UNITS[] = {{1000, 'K'}, {1000000, 'M'}, {1000000000, 'B'}};

std::string inUnit(long long number, const Unit& unit, bool decimal) {
    std::string text = std::to_string(number / unit.size);
    // For 1234 in thousands the remainder is 234, and 234 / 100 gives 2, hence "1.2K". A tenth of
    // 0 is left out, so 1000 reads "1K".
    const long long tenths = number % unit.size / (unit.size / 10);
    if (decimal && tenths > 0) text += "." + std::to_string(tenths);
    return text + unit.suffix;
}

}  // namespace

std::string BadgeNumber::text(int number, size_t maxChars) {
    std::string whole = std::to_string(number);
    // Negative numbers come back whole whatever their length; the unit arithmetic below is for
    // counts from 0 up.
    if (number < 0 || whole.size() <= maxChars) return whole;
    for (const Unit& unit : UNITS) {
        if (number / unit.size >= 1000 && unit.suffix != 'B') continue;  // "1.2M", not "1234K"
        // 12345 becomes "12.3K" with five characters allowed, but "12K" with three.
        for (bool decimal : {true, false}) {
            std::string shortened = inUnit(number, unit, decimal);
            if (shortened.size() <= maxChars) return shortened;
        }
    }
    return whole;
}
