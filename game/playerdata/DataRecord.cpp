/*
 * Reads a record's attributes as whole numbers or text, giving a default for what is missing or
 * unusable instead of failing. The ranged reader builds on the plain one.
 */
#include "game/playerdata/DataRecord.h"

#include <tinyxml2.h>

#include <charconv>
#include <string_view>

#include "engine/base/Log.h"

namespace {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

int DataRecord::intAttribute(const char* name) const {
    const char* text = _element->Attribute(name);
    if (!text) return 0;
    const std::string_view number = trimmed(text);
    int value = 0;
    // Parsing stops at the first character that does not fit, so "5x" leaves end short of the
    // text's end and is refused; a leading "+" is refused too.
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc() && end == number.data() + number.size() && !number.empty()) return value;
    eng::log("data table \"%s\": line %d: \"%s\" is \"%s\", not a whole number; it reads as 0", _file.c_str(),
             _element->GetLineNum(), name, text);
    return 0;
}

int DataRecord::intAttribute(const char* name, int fallback, int min, int max) const {
    if (!_element->Attribute(name)) return fallback;
    // Malformed text arrives here as 0, already logged: a range of 0 to 9 then returns 0, while 1
    // to 9 logs again and returns the fallback.
    const int value = intAttribute(name);
    if (value >= min && value <= max) return value;
    eng::log("data table \"%s\": line %d: \"%s\" is %d, outside %d to %d; it reads as %d", _file.c_str(),
             _element->GetLineNum(), name, value, min, max, fallback);
    return fallback;
}

std::string DataRecord::textAttribute(const char* name) const {
    const char* text = _element->Attribute(name);
    return text ? text : "";
}
