#pragma once

#include <string>

namespace tinyxml2 {
class XMLElement;
}

// One record of a data table: the attributes of one child element of the file's root.
// Valid only inside the DataFile::forEachRecord call that hands it out.
class DataRecord {
public:
    explicit DataRecord(const tinyxml2::XMLElement* element) : _element(element) {}

    // 0 when the attribute is missing or not a number.
    int intAttribute(const char* name) const;
    // Empty when the attribute is missing.
    std::string textAttribute(const char* name) const;

private:
    const tinyxml2::XMLElement* _element;
};
