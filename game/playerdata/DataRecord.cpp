#include "game/playerdata/DataRecord.h"

#include <tinyxml2.h>

int DataRecord::intAttribute(const char* name) const {
    int value = 0;
    if (_element->QueryIntAttribute(name, &value) != tinyxml2::XML_SUCCESS) return 0;
    return value;
}

std::string DataRecord::textAttribute(const char* name) const {
    const char* text = _element->Attribute(name);
    return text ? text : "";
}
