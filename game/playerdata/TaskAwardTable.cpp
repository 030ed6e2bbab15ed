/*
 * Folds the file's records into nested maps; operator[] creates a task's entry at its first record
 * and overwrites a repeated item's count.
 */
#include "game/playerdata/TaskAwardTable.h"

#include "game/playerdata/DataFile.h"

TaskAwardTable::Awards TaskAwardTable::read(const std::string& file) {
    Awards awards;
    DataFile::forEachRecord(file, [&awards](const DataRecord& record) {
        auto item = static_cast<QvItem>(record.intAttribute("award"));
        awards[record.intAttribute("id")][item] = record.intAttribute("number", 0, 0, MAX_AWARD_COUNT);
        return true;
    });
    return awards;
}
