#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
}

// One record of a data table: the attributes of one child element of the file's root.
// Valid only inside the DataFile::forEachRecord call that hands it out.
class DataRecord {
public:
    // `file` names the table in the log lines.
    DataRecord(const tinyxml2::XMLElement* element, const std::string& file) : _element(element), _file(file) {}

    // 0 when the attribute is missing; 0 with one log line naming the file when it does not
    // read whole as a decimal int ("5x", "0x10", beyond the int range; blanks around it are
    // fine).
    int intAttribute(const char* name) const;
    // As intAttribute, but a number outside `min` to `max` reads as `fallback`, with one
    // log line naming the file and the value.
    int intAttribute(const char* name, int fallback, int min, int max) const;
    // Empty when the attribute is missing.
    std::string textAttribute(const char* name) const;

private:
    const tinyxml2::XMLElement* _element;
    const std::string& _file;
};
