#pragma once

#include <map>
#include <string>

#include "game/playerdata/QvItem.h"

// The items' display names ("data/item_name.xml": "item_id", "name"). A later record for
// the same item replaces the earlier one; a record without a name sets an empty name.
class ItemNameTable {
public:
    // Empty when the file is missing or unreadable.
    static std::map<QvItem, std::string> read(const std::string& file);
};
