/*
 * Builds a level's map path from its number unless setPath() has stored another for it.
 */
#include "game/playerdata/LevelFile.h"

#include <cstdio>
#include <map>

namespace {

// A static inside the function is made on first use, so callers need not care about initialization
// order.
std::map<int, std::string>& givenPaths() {
    static std::map<int, std::string> paths;
    return paths;
}

}  // namespace

std::string LevelFile::path(int level) {
    auto given = givenPaths().find(level);
    if (given != givenPaths().end()) return given->second;
    char path[32];
    std::snprintf(path, sizeof path, "map/map_%d.tmx", level);
    return path;
}

void LevelFile::setPath(int level, const std::string& path) {
    if (path.empty()) givenPaths().erase(level);
    else givenPaths()[level] = path;
}
