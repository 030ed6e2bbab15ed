#pragma once

#include <cmath>
#include <ctime>

#include "game/playerdata/GameClock.h"

// The wall clock of a drive run: it starts at a given local time and moves with the frames
// (1/60 s of game time each) and with the script's clock lines. The game reads it through
// QvHelper; every start of the game in the run gets a new DriveClock on the same time.
struct DriveTime {
    std::time_t start = 0;
    double seconds = 0;  // game time run plus the clock lines' moves

    std::time_t now() const { return start + static_cast<std::time_t>(std::floor(seconds)); }
    void setNow(std::time_t when) { seconds = static_cast<double>(when - start); }
};

class DriveClock : public GameClock {
public:
    explicit DriveClock(const DriveTime* time) : _time(time) {}
    std::time_t now() const override { return _time->now(); }

private:
    const DriveTime* _time;
};
