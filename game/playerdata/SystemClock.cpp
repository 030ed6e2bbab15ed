/*
 * Reads the wall clock, so a later call can return an earlier time after the device's time is
 * changed.
 */
#include "game/playerdata/SystemClock.h"

std::time_t SystemClock::now() const { return std::time(nullptr); }
