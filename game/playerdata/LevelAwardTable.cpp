/*
 * Finds one level's award record and adds its numbered pairs to the caller's totals.
 */
#include "game/playerdata/LevelAwardTable.h"

#include <string>

#include "game/playerdata/DataFile.h"

namespace {

void addPairs(const DataRecord& record, std::map<QvItem, int>& awards) {
    for (int pair = 1;; ++pair) {
        int item = record.intAttribute(("award_" + std::to_string(pair)).c_str());
        if (item == 0) return;
        // Adding keeps what the caller already had: item 3 at 2, with a pair of 3 and 4, ends at
        // 6.
        awards[static_cast<QvItem>(item)] += record.intAttribute(("number_" + std::to_string(pair)).c_str());
    }
}

}  // namespace

void LevelAwardTable::addAwards(const std::string& file, int level, std::map<QvItem, int>& awards) {
    DataFile::forEachRecord(file, [&](const DataRecord& record) {
        // True moves on to the next record; false below ends the search.
        if (record.intAttribute("level") != level) return true;
        addPairs(record, awards);
        return false;
    });
}
