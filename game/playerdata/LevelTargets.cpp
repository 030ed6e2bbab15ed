/*
 * Turns a level's target text into a table of counts, and matches removed pieces and obstructions
 * against keys of the same form. Reading passes the map's text to the parser, which checks it
 * token by token. The counting functions work on a table the caller owns and only raise entries
 * already in it, so its keys must be there beforehand.
 */
#include "game/playerdata/LevelTargets.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/io/TmxMapInfo.h"

LevelTargets::Table LevelTargets::read(const eng::TmxMapInfo& map, const std::string& file) {
    const eng::TmxObjectGroup* group = map.getObjectGroup("element");
    if (!group) return {};
    return parse(group->getProperties()["target"].asString(), file);
}

LevelTargets::Table LevelTargets::parse(const std::string& text, const std::string& file) {
    Table targets;
    size_t start = 0;
    // The "<=" lets a trailing space yield a last empty token, which is logged; a wholly empty
    // text yields one too, but silently. "e1-20 o3-5" starts tokens at 0 and 6, then ends at 11.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string token = text.substr(start, end - start);
        std::string key;
        int count = 0;
        if (parseToken(token, key, count)) {
            targets[key] = count;
        } else if (!(token.empty() && text.empty())) {
            eng::log("level \"%s\": target token \"%s\" is not KEY-COUNT (e or o, an id, \"-\", a count above 0); "
                     "it is left out",
                     file.c_str(), token.c_str());
        }
        start = end + 1;
    }
    return targets;
}

bool LevelTargets::parseToken(const std::string& token, std::string& key, int& count) {
    size_t dash = token.find('-');
    // A dash before index 2 leaves no room for a letter and a digit, as in "e-5".
    if (dash == std::string::npos || dash < 2) return false;
    key = token.substr(0, dash);
    if ((key[0] != 'e' && key[0] != 'o') || !isDecimal(key, 1) || !isDecimal(token, dash + 1)) return false;
    // strtol sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
    // count.
    errno = 0;
    long value = std::strtol(token.c_str() + dash + 1, nullptr, 10);
    // A count of 0 would be met before the first move and win the level at once.
    if (errno == ERANGE || value < 1 || value > INT_MAX) return false;
    count = static_cast<int>(value);
    return true;
}

bool LevelTargets::isDecimal(const std::string& text, size_t from) {
    if (from >= text.size()) return false;
    for (size_t i = from; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// Compares by value, so "e03" and "e3" both name id 3 although they are separate keys.
bool LevelTargets::keyNames(const std::string& key, char letter, int id) {
    if (key.empty() || key[0] != letter || !isDecimal(key, 1)) return false;
    errno = 0;
    long value = std::strtol(key.c_str() + 1, nullptr, 10);
    return errno != ERANGE && value == id;
}

const std::string* LevelTargets::countPiece(Table& collected, int id) {
    for (auto& [key, count] : collected) {
        if (!keyNames(key, 'e', id)) continue;
        count += 1;
        // Points into the caller's table, so it is valid only while that entry stays there.
        return &key;
    }
    return nullptr;
}

void LevelTargets::countObstruction(Table& collected, int id) {
    for (auto& [key, count] : collected) {
        if (keyNames(key, 'o', id)) count += 1;
    }
}
