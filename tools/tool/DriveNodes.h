#pragma once

#include <string>
#include <vector>

#include "tools/tool/DrivePath.h"

namespace eng {
class Node;
class Widget;
}  // namespace eng

// Finding what a drive script names on the stage. A single name (until, gone) is searched
// front-most first (the reverse of the draw order), so that a popup's node wins over a node
// of the same name under it; a path (tap, text) must name one node (DrivePath).
class DriveNodes {
public:
    // The front-most node of that name in the running scene that is visible (it and every
    // node above it), or null.
    static eng::Node* findVisible(const std::string& name);
    static bool isOnStage(const std::string& name);
    // The one node of `path` (DrivePath) that `fits`: failing when more than one does;
    // when none does, the front-most match, for the caller to say why it does not fit.
    // Null with `problem` saying why.
    static eng::Node* findOne(const std::string& path, const DrivePath::Fits& fits, const char* what,
                              std::string& problem);
    // The widget a tap on `path` would touch: found, visible and taking touches.
    static eng::Widget* findTappable(const std::string& path, std::string& problem);
    // The name of the running scene's main layer ("" when none), and the open popups
    // bottom first.
    static std::string screenName();
    static std::vector<std::string> popupNames();
    // The named nodes drawn over the top popup that are not part of it (a noted node's
    // named children are not noted again), in drawing order.
    static std::vector<std::string> overTopPopup();

private:
    static eng::Node* search(eng::Node* root, const std::string& name, bool visibleOnly);
    static bool isShown(const eng::Node* node);
};
