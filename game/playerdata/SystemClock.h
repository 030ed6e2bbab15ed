#pragma once

#include "game/playerdata/GameClock.h"

// The device's clock.
class SystemClock : public GameClock {
public:
    std::time_t now() const override;
};
