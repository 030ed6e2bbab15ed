#pragma once

#include <string>

#include "engine/io/SettingsFormat.h"

// Small pieces of the JSON lines the tools print.
class JsonText {
public:
    // A JSON string of `text`: quotes, backslashes and control bytes escaped.
    static std::string quote(const std::string& text);
    // A saved value as JSON: numbers and bools bare, text quoted, a float that is not
    // finite as its text.
    static std::string value(const eng::SettingsFormat::Value& value);
};
