/*
 * Finds a popup's direct child widgets, logging file, parent and name when one is lacking, and
 * builds numbered names and target picture paths.
 */
#include "game/play/PopupLookup.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

eng::Widget* PopupLookup::needChild(const eng::Node* parent, const std::string& name) const {
    if (!parent) return nullptr;
    eng::Widget* child = eng::findChildWidget(parent, name);
    if (!child) {
        eng::log("layout \"%s\": widget \"%s\" has no direct child widget \"%s\"", _file.c_str(),
                 parent->getName().c_str(), name.c_str());
    }
    return child;
}

std::string PopupLookup::numbered(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// "e3" gives element/e_3_0.png and "o12" gives obstruction/ob_12.png; a first letter other than
// 'e' counts as an obstruction.
std::string PopupLookup::targetPicture(const std::string& key) {
    const int id = std::atoi(key.c_str() + 1);
    return numbered(key[0] == 'e' ? "element/e_%d_0.png" : "obstruction/ob_%d.png", id);
}
