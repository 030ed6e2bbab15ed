#pragma once

#include <string>

// Where each level's file is: "map/map_<level>.tmx" through the file reader, unless a tool
// or test has given that level a file kept elsewhere.
class LevelFile {
public:
    static std::string path(int level);
    // An empty path goes back to "map/map_<level>.tmx".
    static void setPath(int level, const std::string& path);
};
