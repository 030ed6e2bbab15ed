/*
 * Checks property text against its declared type once, on creation, and converts it on each read.
 * The text is kept as written, so the number readers parse it again and choose a path by type; the
 * hex decoding in asColor relies on the earlier check having passed.
 */
#include "engine/io/TmxValue.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/io/TmxNumber.h"

namespace eng {

namespace {

bool isHex(const std::string& text, size_t from) {
    for (size_t i = from; i < text.size(); ++i) {
        // isxdigit is undefined for negative char values, hence the cast.
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

bool isColorText(const std::string& text) {
    if (text.empty()) return true;  // Tiled writes an unset colour as ""
    return text[0] == '#' && (text.size() == 7 || text.size() == 9) && isHex(text, 1);
}

// The parsed numbers are thrown away; only whether parsing succeeds counts. Strings and file paths
// accept any text.
bool fits(TmxValue::Type type, const std::string& text) {
    long long whole = 0;
    double number = 0;
    switch (type) {
        case TmxValue::Type::INT:
        case TmxValue::Type::OBJECT: return TmxNumber::parseInt(text, whole);
        case TmxValue::Type::FLOAT: return TmxNumber::parseFloat(text, number);
        case TmxValue::Type::BOOL: return text == "true" || text == "false";
        case TmxValue::Type::COLOR: return isColorText(text);
        default: return true;
    }
}

uint8_t hexByte(const std::string& text, size_t at) {
    // stoi throws on text that is not hex; isColorText has ruled that out.
    return static_cast<uint8_t>(std::stoi(text.substr(at, 2), nullptr, 16));
}

}  // namespace

std::optional<TmxValue> TmxValue::fromText(Type type, std::string text) {
    if (type == Type::NONE || !fits(type, text)) return std::nullopt;
    return TmxValue(type, std::move(text));
}

TmxValue::Type TmxValue::typeFromName(const std::string& name) {
    if (name == "int") return Type::INT;
    if (name == "float") return Type::FLOAT;
    if (name == "bool") return Type::BOOL;
    if (name == "color") return Type::COLOR;
    if (name == "file") return Type::FILE;
    if (name == "object") return Type::OBJECT;
    return Type::STRING;
}

int TmxValue::asInt() const {
    if (_type == Type::BOOL) return _text == "true" ? 1 : 0;
    if (_type == Type::FLOAT) {
        double value = std::trunc(TmxNumber::leadingFloat(_text));
        // Clamping happens in double, before the cast, because casting an out-of-range double to
        // int is undefined: 3000000000 becomes 2147483647.
        return static_cast<int>(std::clamp(value, double(INT_MIN), double(INT_MAX)));
    }
    long long value = TmxNumber::leadingInt(_text);
    return static_cast<int>(std::clamp(value, (long long)INT_MIN, (long long)INT_MAX));
}

float TmxValue::asFloat() const {
    if (_type == Type::BOOL) return _text == "true" ? 1.0f : 0.0f;
    return static_cast<float>(TmxNumber::leadingFloat(_text));
}

bool TmxValue::asBool() const {
    // Goes by the text, not the type, so a string property holding "true" also counts.
    if (_text == "true") return true;
    if (_text == "false" || _text.empty()) return false;
    return TmxNumber::leadingFloat(_text) != 0;
}

Color4B TmxValue::asColor() const {
    if (_type != Type::COLOR || _text.empty()) return Color4B(0, 0, 0, 0);
    // "#AARRGGBB" or "#RRGGBB" (opaque).
    size_t rgb = _text.size() == 9 ? 3 : 1;
    // "#80FF0000" has 9 characters, so alpha is 0x80 = 128 and red starts at index 3, giving (255,
    // 0, 0, 128).
    uint8_t alpha = _text.size() == 9 ? hexByte(_text, 1) : 255;
    return Color4B(hexByte(_text, rgb), hexByte(_text, rgb + 2), hexByte(_text, rgb + 4), alpha);
}

}  // namespace eng
