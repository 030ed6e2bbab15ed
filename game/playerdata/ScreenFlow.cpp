/*
 * Passes each screen request on, arguments unchanged, to the registered flow. The pointer does not
 * own the flow, so whoever registered one must clear or replace it before that flow is destroyed.
 */
#include "game/playerdata/ScreenFlow.h"

#include "engine/base/Log.h"

ScreenFlow* ScreenFlow::_current = nullptr;

void openLevel(int level) {
    if (ScreenFlow* flow = ScreenFlow::getCurrent()) {
        flow->openLevel(level);
        return;
    }
    eng::log("screen flow: no flow to open level %d", level);
}

void openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advanceMarker, bool openNextLevel) {
    if (ScreenFlow* flow = ScreenFlow::getCurrent()) {
        flow->openLevelMap(level, rewards, advanceMarker, openNextLevel);
        return;
    }
    eng::log("screen flow: no flow to open the level map at level %d", level);
}
