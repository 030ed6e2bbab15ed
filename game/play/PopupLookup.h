#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLookup.h"

// The lookups of one popup layout: a widget the layout lacks (or of the wrong kind) is
// logged once, naming the file, and comes back null, so the popup still opens and leaves
// out what it cannot show. With no layout at all nothing more is logged (the reader has
// said why).
class PopupLookup {
public:
    explicit PopupLookup(std::string file) : _file(std::move(file)) {}

    // Anywhere below `root`.
    eng::Widget* need(const eng::Node* root, const std::string& name) const {
        return root ? eng::requireWidget(root, name, _file) : nullptr;
    }
    template <typename T>
    T* needAs(const eng::Node* root, const std::string& name, const char* kind) const {
        return root ? eng::WidgetLookup::requireWidgetAs<T>(root, name, _file, kind) : nullptr;
    }
    // Among the direct children of `parent` only.
    eng::Widget* needChild(const eng::Node* parent, const std::string& name) const;

    // `format` with one number, as the layouts name their numbered widgets ("item_%d").
    static std::string numbered(const char* format, int number);
    // A target key's picture: pieces "e<id>", obstructions "o<id>".
    static std::string targetPicture(const std::string& key);

private:
    std::string _file;
};
