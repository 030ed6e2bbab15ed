/*
 * Maps one attribute of each record to another. The caller names both, so files with different
 * attribute names share this reader, and the scan runs to the last record.
 */
#include "game/playerdata/TextTable.h"

#include "game/playerdata/DataFile.h"

std::map<std::string, std::string> TextTable::read(const std::string& file, const char* keyAttribute,
                                                   const char* textAttribute) {
    std::map<std::string, std::string> texts;
    DataFile::forEachRecord(file, [&](const DataRecord& record) {
        texts[record.textAttribute(keyAttribute)] = record.textAttribute(textAttribute);
        return true;
    });
    return texts;
}
