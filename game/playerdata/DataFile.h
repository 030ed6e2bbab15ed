#pragma once

#include <functional>
#include <string>

#include "game/playerdata/DataRecord.h"

// Reads one of the game's XML data tables ("data/....xml", through the engine's file
// reader): a root element whose child elements are the records, in document order. The
// element names do not matter.
//
// A file that is missing, empty or not well-formed yields no records and one log line
// naming the file and the problem; callers then keep their defaults.
class DataFile {
public:
    // Returns false from `visit` to stop early.
    using Visitor = std::function<bool(const DataRecord& record)>;

    // False when the file gave nothing to read (already logged).
    static bool forEachRecord(const std::string& name, const Visitor& visit);
    // The same for the text of the file `name`, already read.
    static bool forEachRecordIn(const std::string& name, const std::string& text, const Visitor& visit);

private:
    static bool readText(const std::string& name, std::string& text);
};
