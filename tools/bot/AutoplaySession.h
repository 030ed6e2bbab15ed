#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/base/Log.h"

namespace eng {
class HeadlessPlatform;
}  // namespace eng

// The process set up for autoplay: the headless platform (virtual clock, null renderer,
// no sound device), saved settings in a fresh temporary folder (the player's are never
// read or written, and every run starts from the same defaults), the game's search path,
// and a log that passes each distinct line on to stderr once (a play scene logs the same
// host-bridge lines at every attempt). Levels come from the game's "map/" folder or from
// a folder of map_<n>.tmx files. One per process; tears everything down when it goes.
class AutoplaySession {
public:
    AutoplaySession();
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // False when no folder for the settings could be made.
    bool ready() const { return !_settings.empty(); }
    void setLevelDir(const std::string& dir) { _levelDir = dir; }
    // Makes level `level` playable from its file; false, with `problem` saying why, when
    // there is no such file.
    bool findLevel(int level, std::string& problem) const;
    // The file level `level` plays from: DIR/map_<n>.tmx of `levelDir` when one is given,
    // else the game's map/map_<n>.tmx through the search paths (res/ among them). "", with
    // `problem`, when there is none; no session is needed for the answer.
    static std::string levelFile(int level, const std::string& levelDir, std::string& problem);

private:
    std::unique_ptr<eng::HeadlessPlatform> _platform;
    std::string _settings;
    std::string _levelDir;
    eng::LogSink _previousSink;
    std::set<std::string> _logged;
};
