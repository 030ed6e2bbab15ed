#pragma once

#include <map>
#include <string>

namespace eng {
class TmxMapInfo;
}  // namespace eng

// A level's targets, read from the "target" text of its "element" group: tokens KEY-COUNT
// separated by single spaces, KEY the letter "e" (pieces by id) or "o" (obstructions by
// id) followed by a decimal id, COUNT a decimal number above 0. The table is in key text order; a
// key given twice keeps its last count.
//
// A token that does not fit (no "-", an empty token, an unknown letter, a count that is
// not a plain decimal number, is 0 or does not fit an int) is left out with one log line naming
// the file and the token; the rest of the text still counts.
class LevelTargets {
public:
    using Table = std::map<std::string, int>;

    // `file` names the level in log lines.
    static Table parse(const std::string& text, const std::string& file);
    // The "target" of the map's "element" group; empty when there is no such group.
    static Table read(const eng::TmxMapInfo& map, const std::string& file);
    // True when `key` is `letter` followed by the decimal number `id` ("e3", "o12").
    static bool keyNames(const std::string& key, char letter, int id);
    // A removed piece counts for the first "e" key of `collected` (in key order) naming its
    // id; that key, or null.
    static const std::string* countPiece(Table& collected, int id);
    // A removed obstruction counts for every "o" key of `collected` naming its id.
    static void countObstruction(Table& collected, int id);

private:
    // The key and count of one token; false when the token does not fit.
    static bool parseToken(const std::string& token, std::string& key, int& count);
    static bool isDecimal(const std::string& text, size_t from);
};
