#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/LayoutDocument.h"

namespace eng {

class Widget;

// What a layout file may say: the widget kinds (element names) and, for each attribute,
// its value type, the kinds that accept it and how it is applied to a widget. Declared
// once here; the parser checks against it, the builder applies from it, and
// docs/layout-format.md describes it. Attributes are applied in the order listed, so
// pictures come before an explicit size and the size before a scroll view's inner size.
class LayoutSchema {
public:
    enum class Type { BOOL, INT, FLOAT, BYTE, VEC2, SCALE, COLOR3, COLOR4, STRING, CHAR, CHOICE };

    struct Attribute {
        const char* name;
        Type type;
        unsigned kinds;  // bit per LayoutKind
        std::vector<std::string> choices;  // CHOICE: the words, read as their index
        std::function<void(Widget*, const LayoutValue&)> apply;
    };

    static const std::vector<Attribute>& attributes();
    // The index of the attribute of that name for the kind, or -1.
    static int findAttribute(const std::string& name, LayoutKind kind);
    // Element name to kind; false for an unknown kind.
    static bool kindNamed(const std::string& name, LayoutKind& kind);
    // A new widget of the kind (autoreleased).
    static Widget* createWidget(LayoutKind kind);
    // Reads a value of the type; false when the text is not one. `choices` serves CHOICE.
    static bool parseValue(Type type, const std::string& text, const std::vector<std::string>& choices,
                           LayoutValue& out);
    // For a number type whose text `parseValue` refused only for numbers with no float value
    // (nan, inf, beyond float range): the value with those read as 0. False otherwise.
    static bool parseNonFiniteAsZero(Type type, const std::string& text, LayoutValue& out);
};

}  // namespace eng
