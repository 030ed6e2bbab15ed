/*
 * Gathers what the chart shows besides the bot's results: planned win rates from a text table, and
 * the level at which each kind of piece or obstruction first turns up. The two sources are read
 * independently into maps keyed by level number, and the lookups answer from those maps, so a
 * level absent from either simply has nothing to show. Kinds are compared by their display names,
 * which makes ids that share a name count as one kind.
 */
#include "tools/bot/LevelPlan.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/TmxMapInfo.h"
#include "engine/io/TmxParser.h"
#include "tools/bot/AutoplaySession.h"

namespace {

struct KindName {
    int id;
    const char* name;
};

// Obstruction ids as the level files write them (docs/levels.md); walls are told apart by
// whether they break.
constexpr KindName KINDS[] = {{1, "crates"},       {2, "double crates"},   {3, "triple crates"},
                              {4, "ice"},          {5, "thick ice"},       {6, "jelly"},
                              {7, "cages"},        {12, "colour changers"}, {13, "warp gates"},
                              {14, "warp gates"},  {16, "baskets"},        {17, "monster"},
                              {18, "chocolate"},   {19, "thick chocolate"}, {20, "thick jelly"}};
constexpr int FIRST_WALL = 8;
constexpr int LAST_WALL = 11;
constexpr int NEVER_BREAKS = 9;

std::string kindName(const eng::TmxProperties& object) {
    const int id = object["id"].asInt();
    // Wall ids are not in KINDS, so this range has to be handled before the search.
    if (id >= FIRST_WALL && id <= LAST_WALL)
        return object["eliminateType"].asInt() == NEVER_BREAKS ? "walls" : "breakable walls";
    for (const KindName& kind : KINDS) {
        if (kind.id == id) return kind.name;
    }
    // An unlisted id yields an empty name, which addOnce() drops.
    return "";
}

// A linear search over a vector keeps the order in which kinds are met; a set would sort them.
void addOnce(std::vector<std::string>& kinds, const std::string& kind) {
    if (!kind.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
}

}  // namespace

bool LevelPlan::readTable(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = "the design table \"" + path + "\" cannot be read";
        return false;
    }
    int level = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key;
        int value = 0;
        // Lines that are not a word followed by a whole number, blank ones included, are passed
        // over.
        if (!(words >> key >> value)) continue;
        if (key == "level") level = value;
        else if (key == "winrate" && level > 0) _planned[level] = value;
    }
    return true;
}

std::vector<std::string> LevelPlan::kindsOf(const eng::TmxMapInfo& map) {
    std::vector<std::string> kinds;
    for (const eng::TmxObjectGroup& group : map.getObjectGroups()) {
        const bool pieces = group.getName() == "element";
        // rfind() with position 0 can match only at the start, so this is a prefix test.
        if (!pieces && group.getName().rfind("obstruction_", 0) != 0) continue;
        for (const eng::TmxObject& object : group.getObjects()) {
            if (pieces) {
                if (object.properties["canBeCollected"].asBool()) addOnce(kinds, "cupcakes");
            } else {
                addOnce(kinds, kindName(object.properties));
            }
        }
    }
    return kinds;
}

void LevelPlan::readKinds(int last, const std::string& levelDir) {
    std::set<std::string> met;
    // Levels must go upwards from 1, even if only later ones are plotted, since `met` carries the
    // kinds of the earlier levels and decides what still counts as new.
    for (int level = 1; level <= last; ++level) {
        std::string problem;
        const std::string file = AutoplaySession::levelFile(level, levelDir, problem);
        std::shared_ptr<const eng::TmxMapInfo> map = file.empty() ? nullptr : eng::TmxParser::parseFile(file);
        if (!map) continue;
        for (const std::string& kind : kindsOf(*map)) {
            // insert() reports true just for the first level with this kind.
            if (met.insert(kind).second) _firstMet[level].push_back(kind);
        }
    }
}

int LevelPlan::plannedRate(int level) const {
    auto found = _planned.find(level);
    // -1 keeps an unplanned level apart from one planned at 0 percent.
    return found == _planned.end() ? -1 : found->second;
}

std::string LevelPlan::newKinds(int level) const {
    auto found = _firstMet.find(level);
    if (found == _firstMet.end()) return "";
    std::string text;
    for (const std::string& kind : found->second) text += (text.empty() ? "" : ", ") + kind;
    return text;
}
