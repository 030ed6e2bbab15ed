/*
 * Turns the names and paths of a drive script into nodes of the running scene, and reports what is
 * on screen. Each query starts from the scene the Director runs at that moment, so nothing is kept
 * between calls. Single names go through a front-to-back search here, while paths are matched by
 * DrivePath and then narrowed to one node. The popup queries ask PopupStack which layer is on top
 * and walk the scene in drawing order from there.
 */
#include "tools/tool/DriveNodes.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "game/menus/PopupStack.h"
#include "tools/tool/DrivePath.h"

namespace {

eng::Node* stage() { return eng::Director::getInstance()->getRunningScene(); }

// Walks `node` in drawing order (children below depth 0, the node, the rest), noting the
// named nodes drawn after `top` outside it; a noted node's own names are not noted again.
struct OverWalk {
    const eng::Node* top;
    bool passed = false;
    std::vector<std::string> names;

    void visit(const eng::Node* node) {
        if (!node->isVisible()) return;
        if (node == top) {
            passed = true;
            return;
        }
        const std::vector<eng::Node*>& children = node->getChildren();
        size_t i = 0;
        // The loop stops at the first child of z-order 0 or more, so it counts on the list being
        // sorted by depth.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i]);
        // An ancestor of `top` is normally reached before `passed` is set and so is not noted; a
        // fully transparent node is not noted, but its children are still walked.
        if (passed && !node->getName().empty() && node->getDisplayedOpacity() > 0) {
            names.push_back(node->getName());
            return;
        }
        for (; i < children.size(); ++i) visit(children[i]);
    }
};

}  // namespace

bool DriveNodes::isShown(const eng::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Children last drawn are searched first, and a node's children before the node itself.
eng::Node* DriveNodes::search(eng::Node* root, const std::string& name, bool visibleOnly) {
    const std::vector<eng::Node*>& children = root->getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A hidden child is skipped with its whole subtree, since nothing below it can be seen.
        if (visibleOnly && !(*child)->isVisible()) continue;
        if (eng::Node* found = search(*child, name, visibleOnly)) return found;
        if ((*child)->getName() == name) return *child;
    }
    return nullptr;
}

eng::Node* DriveNodes::findVisible(const std::string& name) {
    eng::Node* root = stage();
    return root && root->isVisible() ? search(root, name, true) : nullptr;
}

// Hidden nodes count too: `gone` waits for the node to leave the scene, and hiding it is not
// enough.
bool DriveNodes::isOnStage(const std::string& name) {
    eng::Node* root = stage();
    return root && search(root, name, false);
}

eng::Node* DriveNodes::findOne(const std::string& path, const DrivePath::Fits& fits, const char* what,
                               std::string& problem) {
    const std::vector<eng::Node*> found = DrivePath::find(stage(), path, problem);
    if (found.empty()) return nullptr;
    if (eng::Node* node = DrivePath::pickOne(found, fits, path, what, problem)) return node;
    // An empty `problem` means that no match fitted, so the last in drawing order, the front-most,
    // is handed back. The caller must therefore pass `problem` in empty.
    return problem.empty() ? found.back() : nullptr;
}

eng::Widget* DriveNodes::findTappable(const std::string& path, std::string& problem) {
    auto takesTouches = [](const eng::Node* node) {
        auto* widget = dynamic_cast<const eng::Widget*>(node);
        return widget && widget->isTouchEnabled() && isShown(widget);
    };
    eng::Node* node = findOne(path, takesTouches, "widgets that take touches", problem);
    if (!node) return nullptr;
    auto* widget = dynamic_cast<eng::Widget*>(node);
    // findOne may return a node that does not fit, so both conditions are tested again to give the
    // reason.
    if (!widget || !widget->isTouchEnabled()) {
        problem = "\"" + path + "\" does not take touches";
        return nullptr;
    }
    // DrivePath has already passed by hidden nodes below the scene, so this catches a scene that
    // is itself hidden.
    if (!isShown(widget)) {
        problem = "\"" + path + "\" is hidden";
        return nullptr;
    }
    return widget;
}

std::string DriveNodes::screenName() {
    eng::Node* root = stage();
    if (!root) return "";
    // Popups are MyBaseLayers, so the first named child of another type gives the screen's name.
    for (const eng::Node* child : root->getChildren()) {
        if (!dynamic_cast<const MyBaseLayer*>(child) && !child->getName().empty()) return child->getName();
    }
    return "";
}

std::vector<std::string> DriveNodes::popupNames() {
    std::vector<std::string> names;
    if (eng::Node* root = stage())
        for (const MyBaseLayer* popup : PopupStack(root).popups()) names.push_back(popup->getName());
    return names;
}

std::vector<std::string> DriveNodes::overTopPopup() {
    eng::Node* root = stage();
    const MyBaseLayer* top = root ? PopupStack(root).top() : nullptr;
    if (!top) return {};
    OverWalk walk{top, false, {}};
    walk.visit(root);
    return walk.names;
}
