#pragma once

#include <ctime>

// Where the game's wall-clock dates come from. The game uses SystemClock; tests install a
// clock of their own with QvHelper::setClock().
class GameClock {
public:
    virtual ~GameClock() = default;
    // Seconds since the epoch; negative when the device gives no time.
    virtual std::time_t now() const = 0;
};
