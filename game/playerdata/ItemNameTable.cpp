/*
 * Collects the item names into a map, visiting the table to its end.
 */
#include "game/playerdata/ItemNameTable.h"

#include "game/playerdata/DataFile.h"

std::map<QvItem, std::string> ItemNameTable::read(const std::string& file) {
    std::map<QvItem, std::string> names;
    DataFile::forEachRecord(file, [&names](const DataRecord& record) {
        // A missing or unreadable id files the name under item 0.
        names[static_cast<QvItem>(record.intAttribute("item_id"))] = record.textAttribute("name");
        return true;
    });
    return names;
}
