#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {
class TmxMapInfo;
}  // namespace eng

// What the curve's picture needs to know of the levels besides the bot's results: the
// planned win rate of each level, from the design table the level files are written from
// (tools/levelgen/levels.txt, docs/levels.md), and the kinds of obstruction or piece each
// level's file brings that no earlier level's file holds.
class LevelPlan {
public:
    // "level N" lines and the "winrate P" line of each; false, with `problem`, when the
    // table cannot be read. Levels it does not plan keep no planned rate.
    bool readTable(const std::string& path, std::string& problem);
    // Levels 1 to `last` from their files (a folder of map_<n>.tmx, or the game's own); a
    // level without a readable file brings nothing.
    void readKinds(int last, const std::string& levelDir);

    // The planned win rate in percent, or -1.
    int plannedRate(int level) const;
    // What level `level` brings first, in the order met ("" for nothing).
    std::string newKinds(int level) const;
    // The kinds a level file holds; creators are on every level and count as none.
    static std::vector<std::string> kindsOf(const eng::TmxMapInfo& map);

private:
    std::map<int, int> _planned;
    std::map<int, std::vector<std::string>> _firstMet;
};
