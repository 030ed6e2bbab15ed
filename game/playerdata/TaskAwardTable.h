#pragma once

#include <map>
#include <string>

#include "game/playerdata/QvItem.h"

// The rewards of the basic or the daily tasks ("data/task_basic.xml", "data/task_daily.xml").
// Each record (attributes "id", "award" = item id, "number" = count) sets one item of one
// task: a task may pay several items, and a later record for the same task and item
// replaces the earlier count. A count outside 0 to MAX_AWARD_COUNT reads as 0 (logged).
class TaskAwardTable {
public:
    using Awards = std::map<int, std::map<QvItem, int>>;

    // Empty when the file is missing or unreadable.
    static Awards read(const std::string& file);
};
