#include "tools/tool/DriveNodes.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "game/menus/MyBaseLayer.h"
#include "tools/tool/DrivePath.h"

namespace {

eng::Node* stage() { return eng::Director::getInstance()->getRunningScene(); }

void collectPopups(const eng::Node* node, std::vector<std::string>& names) {
    for (const eng::Node* child : node->getChildren()) {
        if (dynamic_cast<const MyBaseLayer*>(child)) names.push_back(child->getName());
        collectPopups(child, names);
    }
}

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

bool DriveNodes::isOnStage(const std::string& name) {
    eng::Node* root = stage();
    return root && search(root, name, false);
}

eng::Node* DriveNodes::findOne(const std::string& path, const DrivePath::Fits& fits, const char* what,
                               std::string& problem) {
    const std::vector<eng::Node*> found = DrivePath::find(stage(), path, problem);
    if (found.empty()) return nullptr;
    if (eng::Node* node = DrivePath::pickOne(found, fits, path, what, problem)) return node;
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
    if (!widget || !widget->isTouchEnabled()) {
        problem = "\"" + path + "\" does not take touches";
        return nullptr;
    }
    if (!isShown(widget)) {
        problem = "\"" + path + "\" is hidden";
        return nullptr;
    }
    return widget;
}

std::string DriveNodes::screenName() {
    eng::Node* root = stage();
    if (!root) return "";
    for (const eng::Node* child : root->getChildren()) {
        if (!dynamic_cast<const MyBaseLayer*>(child) && !child->getName().empty()) return child->getName();
    }
    return "";
}

std::vector<std::string> DriveNodes::popupNames() {
    std::vector<std::string> names;
    if (eng::Node* root = stage()) collectPopups(root, names);
    return names;
}
