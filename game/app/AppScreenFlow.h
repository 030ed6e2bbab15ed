#pragma once

#include "game/playerdata/ScreenFlow.h"

// The one screen flow of the game, registered by the application object at launch: it knows
// every screen and builds the one asked for. A screen that cannot be built is never waited
// for: the player is told, and a map that cannot be built gives way to a level.
class AppScreenFlow : public ScreenFlow {
public:
    static AppScreenFlow* getInstance();

    void openLevel(int level) override;
    void openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advanceMarker,
                      bool openNextLevel) override;

private:
    void openLevelInsteadOfMap(int level);
};
