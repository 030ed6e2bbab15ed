#pragma once

#include <string>

// The JSON line of a drive script's `state` (docs/tools.md): the screen, the popups, the
// level being played, every saved setting as the store holds it and the play screen's
// counters.
class DriveState {
public:
    static std::string line(int lineNumber);

private:
    static std::string popups();
    static std::string data();
    static std::string board();
};
