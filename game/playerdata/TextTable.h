#pragma once

#include <map>
#include <string>

// A table of texts by text key: the display texts ("data/language.xml": "name", "text")
// and the sound files ("data/sound_config.xml": "key", "file_name"). A later record with
// the same key replaces the earlier one; a record without its text attribute sets an
// empty text.
class TextTable {
public:
    // Empty when the file is missing or unreadable.
    static std::map<std::string, std::string> read(const std::string& file, const char* keyAttribute,
                                                   const char* textAttribute);
};
