#pragma once

#include <string>
#include <vector>

#include "engine/io/SettingsFormat.h"

// The JSON line of a drive script's `state` (docs/tools.md): the screen, the popups and
// what is drawn over the top one, the
// level being played, every saved setting as the store holds it and as it would read if the
// game saved now, the music playing, and the play screen's counters.
class DriveState {
public:
    static std::string line(int lineNumber);
    // The "memory" view's entries: the store's, with what the player data would save now
    // written over them.
    static eng::SettingsFormat::Entries memoryEntries();

private:
    static std::string names(const std::vector<std::string>& names);
    static std::string entries(const eng::SettingsFormat::Entries& entries);
    static std::string memory();
    static std::string music();
    static std::string board();
};
