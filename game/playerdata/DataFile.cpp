/*
 * Loads an XML table and hands its records to a visitor one by one. forEachRecord gets the text
 * and passes it to forEachRecordIn, which parses all of it before the first visit. A failure at
 * either stage comes back as false with no visit made.
 */
#include "game/playerdata/DataFile.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"

bool DataFile::readText(const std::string& name, std::string& text) {
    auto* reader = eng::FileReader::getInstance();
    if (!reader->isFileExist(name)) {
        eng::log("data table \"%s\" is missing; its entries are left at their defaults", name.c_str());
        return false;
    }
    if (!reader->readFile(name, text)) return false;  // the reader logged why
    // Text of nothing but blanks counts as empty and never reaches the parser.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        eng::log("data table \"%s\" is empty; its entries are left at their defaults", name.c_str());
        return false;
    }
    return true;
}

bool DataFile::forEachRecord(const std::string& name, const Visitor& visit) {
    std::string text;
    return readText(name, text) && forEachRecordIn(name, text, visit);
}

bool DataFile::forEachRecordIn(const std::string& name, const std::string& text, const Visitor& visit) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        // A truncated file is dropped whole rather than read up to the damage.
        eng::log("data table \"%s\" is malformed (%s, line %d); its entries are left at their defaults",
                 name.c_str(), document.ErrorName(), document.ErrorLineNum());
        return false;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        eng::log("data table \"%s\" has no root element; its entries are left at their defaults", name.c_str());
        return false;
    }
    for (auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        // The record points into `document` and refers to `name`, so a visitor must copy what it
        // wants to keep.
        if (!visit(DataRecord(element, name))) break;
    }
    // Also true when the root has no children or the visitor stopped early.
    return true;
}
