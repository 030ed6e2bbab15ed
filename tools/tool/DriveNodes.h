#pragma once

#include <string>
#include <vector>

namespace eng {
class Node;
class Widget;
}  // namespace eng

// Finding what a drive script names on the stage: the running scene's nodes, searched
// front-most first (the reverse of the draw order), so that a popup's button wins over a
// button of the same name under it.
class DriveNodes {
public:
    // The front-most node of that name in the running scene that is visible (it and every
    // node above it), or null.
    static eng::Node* findVisible(const std::string& name);
    static bool isOnStage(const std::string& name);
    // A path "a/b/c": each name found below the one before. Null with `problem` saying which
    // name is missing or hidden.
    static eng::Node* findPath(const std::string& path, std::string& problem);
    // The widget a tap on `path` would touch: found, visible and taking touches.
    static eng::Widget* findTappable(const std::string& path, std::string& problem);
    // The name of the running scene's main layer ("" when none), and the open popups
    // bottom first.
    static std::string screenName();
    static std::vector<std::string> popupNames();

private:
    static eng::Node* search(eng::Node* root, const std::string& name, bool visibleOnly);
    static bool isShown(const eng::Node* node);
};
