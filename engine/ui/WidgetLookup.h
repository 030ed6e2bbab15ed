#pragma once

#include <string>

#include "engine/base/Log.h"

namespace eng {

class Node;
class Widget;

// Finding the widgets of a layout by name. Searches go depth first in draw order and
// never match the root itself; the first match wins. Scroll views hold their content in
// an inner container, which the recursive search walks through and the direct-child
// search looks into.
class WidgetLookup {
public:
    // Any node with the name below `root`.
    static Node* findNode(const Node* root, const std::string& name);
    // The first widget with the name below `root` (plain nodes of that name are passed by).
    static Widget* findWidget(const Node* root, const std::string& name);
    // A widget with the name among the direct children of `parent` only.
    static Widget* findChildWidget(const Node* parent, const std::string& name);
    // findWidget, and when nothing is found one log line:
    //   layout "<file>" has no widget "<name>"
    static Widget* requireWidget(const Node* root, const std::string& name, const std::string& file);
    // requireWidget that also checks the kind; a widget of another kind logs
    //   layout "<file>": widget "<name>" is not a <kind>
    // and yields null.
    template <typename T>
    static T* requireWidgetAs(const Node* root, const std::string& name, const std::string& file,
                              const char* kind) {
        Widget* widget = requireWidget(root, name, file);
        if (!widget) return nullptr;
        if (T* typed = dynamic_cast<T*>(widget)) return typed;
        log("layout \"%s\": widget \"%s\" is not a %s", file.c_str(), name.c_str(), kind);
        return nullptr;
    }
};

// Short forms of the lookups, as the screens use them.
inline Widget* findWidget(const Node* root, const std::string& name) {
    return WidgetLookup::findWidget(root, name);
}
inline Widget* findChildWidget(const Node* parent, const std::string& name) {
    return WidgetLookup::findChildWidget(parent, name);
}
inline Widget* requireWidget(const Node* root, const std::string& name, const std::string& file) {
    return WidgetLookup::requireWidget(root, name, file);
}

}  // namespace eng
