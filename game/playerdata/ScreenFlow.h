#pragma once

#include <map>

#include "game/playerdata/QvItem.h"

// Going from screen to screen. Screens open one another in a circle (the map opens a level,
// a level's end opens the map), so none of them names another: each asks the registered
// flow, which the application object sets up at launch. Every change of screen replaces the
// running scene through a 1.0 s fade.
//
// With no flow registered (a test or tool that never launched the application) a request
// writes one log line and nothing changes.
class ScreenFlow {
public:
    static constexpr float FADE_SECONDS = 1.0f;

    virtual ~ScreenFlow() = default;

    static ScreenFlow* getCurrent() { return _current; }
    static void setCurrent(ScreenFlow* flow) { _current = flow; }

    // The play screen of `level`.
    virtual void openLevel(int level) = 0;
    // The level map centred on `level`; `rewards` (already paid and saved) fly in to the
    // counters, then the marker moves on (`advanceMarker`) and the start popup of the next
    // level opens (`openNextLevel`).
    virtual void openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advanceMarker,
                              bool openNextLevel) = 0;

private:
    static ScreenFlow* _current;
};

// The requests through the registered flow, or a log line when there is none.
void openLevel(int level);
void openLevelMap(int level, const std::map<QvItem, int>& rewards = {}, bool advanceMarker = false,
                  bool openNextLevel = false);
