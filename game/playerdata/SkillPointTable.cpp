/*
 * Scans the file's records for the role; the callback returns true to go on, false to stop at the
 * match.
 */
#include "game/playerdata/SkillPointTable.h"

#include "game/playerdata/DataFile.h"

int SkillPointTable::find(const std::string& file, int role) {
    int points = 0;
    DataFile::forEachRecord(file, [&](const DataRecord& record) {
        if (record.intAttribute("id") != role) return true;
        points = record.intAttribute("point", 0, 0, MAX_POINTS);
        return false;
    });
    return points;
}
