#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/board/levelcheck/LevelReport.h"

namespace eng {
class TmxMapInfo;
}  // namespace eng

class MapLayer;

// Checks one level file against what the board needs of it (docs/tools.md, "levels").
//
// The level is read as the game reads it: "map/map_<level>.tmx" through the file reader's
// search paths, by the board itself (MapLayer::create, added to the running scene and
// taken off again), so every line the map reader and the board log while reading it is a
// problem of the file (a "count" that is no move budget among them). Then come the check
// of its tile objects and of the board that was built (targets, feeding, gates, collectors,
// the opening layout and the tutorial pattern). Needs a Director with a running scene; the player's saved
// settings are read (by the player data the board asks for targets) but never written.
class LevelChecker {
public:
    static std::vector<LevelProblem> check(int level);

private:
    static void checkFile(const eng::TmxMapInfo& map, LevelReport& report);
    static void checkTileObjects(const eng::TmxMapInfo& map, LevelReport& report);
    static void checkBoard(int level, const std::map<std::string, int>& targets, MapLayer& board,
                           LevelReport& report);
};
