/*
 * Turns elapsed seconds into whole points, a moved start time and the seconds left to show.
 */
#include "game/menus/EnergyRecovery.h"

#include <algorithm>
#include <cstdio>

EnergyRecovery::CatchUp EnergyRecovery::catchUp(int now, int timeStart) {
    if (timeStart <= 0) return CatchUp{0, now, INTERVAL - 1};
    long long elapsed = static_cast<long long>(now) - timeStart;
    // With a start of 1000 and now 1650, 2 intervals are due and 50 seconds remain: the start
    // becomes 1600 and the countdown 249.
    long long intervals = elapsed / INTERVAL;
    long long rest = elapsed - intervals * INTERVAL;
    int points = static_cast<int>(std::clamp<long long>(intervals, 0, MAX_CATCH_UP));
    // A negative rest would exceed a full interval; min holds it to 299.
    int countdown = static_cast<int>(std::min<long long>(INTERVAL - rest, INTERVAL)) - 1;
    return CatchUp{points, static_cast<int>(now - rest), countdown};
}

std::string EnergyRecovery::countdownText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
