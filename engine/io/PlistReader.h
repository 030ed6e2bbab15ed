#pragma once

#include <string>

#include "engine/io/JsonValue.h"

namespace eng {

// Reads an XML property list (the <plist> document with dict, key, string, real, integer,
// true, false, array, date and data) into a JsonValue tree: dict becomes an object,
// integer and real become numbers, date and data become strings (data with its whitespace
// removed, still base64). On failure `error` says what and where and `out` is untouched.
class PlistReader {
public:
    static constexpr int kMaxDepth = 128;

    static bool parse(const std::string& text, JsonValue& out, std::string& error);
};

}  // namespace eng
