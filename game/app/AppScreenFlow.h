#pragma once

#include "game/playerdata/ScreenFlow.h"

// The one screen flow of the game, registered by the application object at launch: it knows
// every screen and builds the one asked for.
//
// NOTE: the level map is not built yet; until it is, openLevelMap() opens the play screen
// of the level the map would be centred on, and the rewards and flags go unused.
class AppScreenFlow : public ScreenFlow {
public:
    static AppScreenFlow* getInstance();

    void openLevel(int level) override;
    void openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advanceMarker,
                      bool openNextLevel) override;
};
