/*
 * Finds nodes by name with one recursive walk that takes its test as a callable, so the any-node
 * and widgets-only searches visit the tree in the same order. The direct-child search has its own
 * loop, and a null starting node gives null throughout.
 */
#include "engine/ui/WidgetLookup.h"

#include "engine/ui/Widget.h"

namespace eng {

namespace {

template <typename Match>
Node* searchBelow(const Node* root, const Match& match) {
    for (Node* child : root->getChildren()) {
        // A child is tested before its subtree, and that subtree before the next sibling: a match
        // nested in the first child beats a second child of that name.
        if (match(child)) return child;
        if (Node* found = searchBelow(child, match)) return found;
    }
    return nullptr;
}

}  // namespace

Node* WidgetLookup::findNode(const Node* root, const std::string& name) {
    if (!root) return nullptr;
    return searchBelow(root, [&name](const Node* node) { return node->getName() == name; });
}

Widget* WidgetLookup::findWidget(const Node* root, const std::string& name) {
    if (!root) return nullptr;
    // The kind check belongs to the match, so a plain node with the name doesn't stop the search,
    // and the static_cast below is valid.
    auto match = [&name](const Node* node) { return node->getName() == name && dynamic_cast<const Widget*>(node); };
    return static_cast<Widget*>(searchBelow(root, match));
}

Widget* WidgetLookup::findChildWidget(const Node* parent, const std::string& name) {
    if (!parent) return nullptr;
    if (auto* widget = dynamic_cast<const Widget*>(parent)) parent = widget->getContentParent();
    for (Node* child : parent->getChildren()) {
        auto* found = dynamic_cast<Widget*>(child);
        if (found && found->getName() == name) return found;
    }
    return nullptr;
}

Widget* WidgetLookup::requireWidget(const Node* root, const std::string& name, const std::string& file) {
    Widget* widget = findWidget(root, name);
    if (!widget) log("layout \"%s\" has no widget \"%s\"", file.c_str(), name.c_str());
    return widget;
}

}  // namespace eng
