#pragma once

#include <map>
#include <string>

#include "game/playerdata/QvItem.h"

// What one star pays on each level ("data/level_award_%d.xml", one file per star): records
// with "level" and numbered pairs "award_1"/"number_1", "award_2"/"number_2", ... The
// pairs end at the first one whose item reads as 0, so a gap ends them too. Read afresh on
// every look-up: it is asked once per won level.
class LevelAwardTable {
public:
    // Adds the pairs of the first record for `level` to `awards` (counts of the same item
    // add up, stopping at the int limit); adds nothing when no record matches or the file
    // is missing or unreadable. A count outside 0 to MAX_AWARD_COUNT reads as 0 (logged).
    static void addAwards(const std::string& file, int level, std::map<QvItem, int>& awards);
};
