#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

// One property value of a TMX map: the text the file holds and the type it declares.
// Reading never fails: a null value (a property that is not there) reads as 0, 0.0, false,
// "" and transparent black; a value of another type converts (see each reader).
class TmxValue {
public:
    enum class Type { NONE, STRING, INT, FLOAT, BOOL, COLOR, FILE, OBJECT };

    TmxValue() = default;
    // Checks the text against the type: whole numbers for int and object, numbers for
    // float, "true" / "false" for bool, "" or "#RRGGBB" / "#AARRGGBB" for colour.
    // Empty when the text does not fit.
    static std::optional<TmxValue> fromText(Type type, std::string text);
    // Tiled's type names; "" and unknown names (including "class") are STRING.
    static Type typeFromName(const std::string& name);

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    // The leading whole number of the text ("12abc" is 12); floats truncate towards zero;
    // true is 1; 0 when there is no number. Clamped to the int range.
    int asInt() const;
    // The leading number of the text; true is 1; 0 when there is none.
    float asFloat() const;
    // "true" is true, "false" and "" are false, any other text is true when it reads as a
    // number other than 0.
    bool asBool() const;
    // The text as the file holds it (for a file property: relative to the map, unresolved).
    const std::string& asString() const { return _text; }
    // Colour properties; transparent black for anything else.
    Color4B asColor() const;

private:
    TmxValue(Type type, std::string text) : _type(type), _text(std::move(text)) {}

    Type _type = Type::NONE;
    std::string _text;
};

}  // namespace eng
