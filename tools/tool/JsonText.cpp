/*
 * Turns strings and saved settings into JSON text, with value() sending through quote() whatever
 * JSON cannot hold bare.
 */
#include "tools/tool/JsonText.h"

#include <cmath>
#include <cstdio>

std::string JsonText::quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonText::value(const eng::SettingsFormat::Value& value) {
    const std::string text = eng::SettingsFormat::toText(value);
    if (std::holds_alternative<std::string>(value)) return quote(text);
    // JSON has no number for infinity or NaN.
    if (const float* f = std::get_if<float>(&value); f && !std::isfinite(*f)) return quote(text);
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) return quote(text);
    return text;
}
