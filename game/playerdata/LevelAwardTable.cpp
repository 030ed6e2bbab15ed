/*
 * Adds a level's awards, taken from the first matching record of a table, to the counts the
 * caller's map already holds.
 */
#include "game/playerdata/LevelAwardTable.h"

#include <string>

#include "engine/base/Saturating.h"
#include "game/playerdata/DataFile.h"

namespace {

void addPairs(const DataRecord& record, std::map<QvItem, int>& awards) {
    for (int pair = 1;; ++pair) {
        int item = record.intAttribute(("award_" + std::to_string(pair)).c_str());
        if (item == 0) return;
        const std::string number = "number_" + std::to_string(pair);
        // A new item starts at 0, so even a missing count leaves it in the map; counts of 2 and 5
        // for one item make 7.
        int& sum = awards[static_cast<QvItem>(item)];
        sum = eng::saturatingAdd(sum, record.intAttribute(number.c_str(), 0, 0, MAX_AWARD_COUNT));
    }
}

}  // namespace

void LevelAwardTable::addAwards(const std::string& file, int level, std::map<QvItem, int>& awards) {
    DataFile::forEachRecord(file, [&](const DataRecord& record) {
        if (record.intAttribute("level") != level) return true;
        addPairs(record, awards);
        return false;
    });
}
