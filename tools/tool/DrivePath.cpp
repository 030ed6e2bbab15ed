/*
 * Parses a script's path and resolves it against the node tree, one segment at a time. The matches
 * of one segment become the roots searched for the next, and a failing step leaves its reason in
 * `problem`. pickOne then reduces the matches to a single node: it filters by the caller's test,
 * drops what a popup's backdrop covers and refuses to choose among several. Matches stay in
 * drawing order throughout, which both NAME[N] and the popup rule depend on.
 */
#include "tools/tool/DrivePath.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "game/menus/MyBaseLayer.h"

namespace {

// The error text in parseSegment spells this limit out, so the two change together.
constexpr size_t MAX_PICK = 100000;

// `node` and its subtree in drawing order (children below zero, the node, the rest), each
// node named `name` appended once.
void visit(eng::Node* node, const std::string& name, bool visibleOnly, std::vector<eng::Node*>& found) {
    const std::vector<eng::Node*>& children = node->getChildren();
    size_t i = 0;
    auto child = [&](eng::Node* next) {
        if (!visibleOnly || next->isVisible()) visit(next, name, visibleOnly, found);
    };
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) child(children[i]);
    // Overlapping roots can reach the same node twice; without the lookup it would be counted
    // twice by a pick.
    if (node->getName() == name && std::find(found.begin(), found.end(), node) == found.end()) found.push_back(node);
    for (; i < children.size(); ++i) child(children[i]);
}

// The popup whose backdrop takes every touch that misses its own widgets, if `node` is in one.
const eng::Node* swallowingPopup(const eng::Node* node) {
    // A popup whose backdrop is absent or hidden lets touches through, so the climb goes on to the
    // layers around it.
    for (; node; node = node->getParent()) {
        auto* popup = dynamic_cast<const MyBaseLayer*>(node);
        if (popup && popup->_swallowLayer && popup->_swallowLayer->isVisible()) return popup;
    }
    return nullptr;
}

bool isWithin(const eng::Node* node, const eng::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string place(const std::string& above) { return above.empty() ? " on stage" : " below " + quoted(above); }

}  // namespace

// Needs no scene, so a script's paths can be checked while it is read, before the game runs.
bool DrivePath::check(const std::string& path, std::string& problem) {
    std::vector<Segment> segments;
    return parse(path, segments, problem);
}

bool DrivePath::parse(const std::string& path, std::vector<Segment>& segments, std::string& problem) {
    std::stringstream in(path);
    for (std::string text; std::getline(in, text, '/');) {
        Segment segment;
        // Empty pieces are dropped: "/a//b" gives the two segments a and b, and "/" alone ends as
        // an empty path.
        if (text.empty()) continue;
        if (!parseSegment(text, segment, problem)) return false;
        segments.push_back(segment);
    }
    if (segments.empty()) problem = "an empty path";
    return !segments.empty();
}

bool DrivePath::parseSegment(const std::string& text, Segment& segment, std::string& problem) {
    segment.text = text;
    segment.name = text;
    const size_t open = text.find('[');
    if (open == std::string::npos && text.find(']') == std::string::npos) return true;
    // For "row[12]", `open` is 3 and the size 7, so two characters from index 4 are taken: "12".
    // For "row[" the length wraps round to a huge value and substr yields an empty string, which
    // is refused below.
    const std::string digits = open == std::string::npos ? "" : text.substr(open + 1, text.size() - open - 2);
    // At most six digits keeps std::stoul well within range, and the test order below means it
    // runs on digits alone, where it cannot throw.
    const bool wholeNumber = !digits.empty() && digits.size() <= 6 && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (open == 0 || text.back() != ']' || !wholeNumber || std::stoul(digits) < 1 || std::stoul(digits) > MAX_PICK) {
        problem = quoted(text) + ": a pick is NAME[N], N a whole number from 1 to 100000";
        return false;
    }
    segment.name = text.substr(0, open);
    segment.pick = std::stoul(digits);
    return true;
}

std::vector<eng::Node*> DrivePath::find(eng::Node* stage, const std::string& path, std::string& problem) {
    std::vector<Segment> segments;
    if (!stage) problem = "no scene on stage";
    if (!stage || !parse(path, segments, problem)) return {};
    // The scene is the first root; below() leaves a root out of its own matches, so the scene's
    // own name is not matched.
    std::vector<eng::Node*> found{stage};
    for (size_t i = 0; i < segments.size() && !found.empty(); ++i)
        found = step(found, segments[i], i ? segments[i - 1].text : "", problem);
    return found;
}

std::vector<eng::Node*> DrivePath::step(const std::vector<eng::Node*>& roots, const Segment& segment,
                                        const std::string& above, std::string& problem) {
    std::vector<eng::Node*> found = below(roots, segment.name, true);
    if (found.empty()) {
        // A second search that includes hidden nodes serves the message alone, telling a hidden
        // name from an absent one.
        const bool hidden = !below(roots, segment.name, false).empty();
        problem = "no visible " + quoted(segment.name) + place(above) + (hidden ? " (it is hidden)" : "");
        return {};
    }
    if (segment.pick == 0) return found;
    // The pick counts over the matches of all roots together: in "list/row[2]" with two lists of
    // one row each, it takes the second list's row.
    if (segment.pick <= found.size()) return {found[segment.pick - 1]};
    problem = quoted(segment.text) + ": there " + (found.size() == 1 ? "is 1 visible " : "are " + std::to_string(found.size()) + " visible ") +
              quoted(segment.name) + place(above);
    return {};
}

// Roots in drawing order; a root inside another adds nothing the outer one has not.
std::vector<eng::Node*> DrivePath::below(const std::vector<eng::Node*>& roots, const std::string& name, bool visibleOnly) {
    std::vector<eng::Node*> found;
    for (eng::Node* root : roots) {
        // visit() also lists the root if it bears the name, and a root is not below itself, so it
        // is removed again unless an earlier root had found it. With an `a` inside an `a`, "a/a"
        // keeps the inner one: found below the outer, it stays when its own turn as root comes.
        const bool rootListed = std::find(found.begin(), found.end(), root) != found.end();
        visit(root, name, visibleOnly, found);
        if (!rootListed) found.erase(std::remove(found.begin(), found.end(), root), found.end());
    }
    return found;
}

eng::Node* DrivePath::pickOne(const std::vector<eng::Node*>& found, const Fits& fits, const std::string& path,
                              const char* what, std::string& problem) {
    std::vector<eng::Node*> fitting;
    std::copy_if(found.begin(), found.end(), std::back_inserter(fitting), fits);
    // The fit is tested first, so a popup whose matches do not fit hides nothing behind it.
    fitting = reachable(fitting);
    if (fitting.size() == 1) return fitting.front();
    // `problem` is left untouched here, which is how DriveNodes::findOne tells "none fits" from
    // "several fit".
    if (fitting.empty()) return nullptr;
    problem = quoted(path) + " matches " + std::to_string(fitting.size()) + " visible " + what + ":";
    for (const eng::Node* node : fitting) problem += " " + fullPath(node) + (node == fitting.back() ? ";" : ",");
    problem += " name its popup or row in the path, or pick one with NAME[N]";
    return nullptr;
}

// A finger cannot reach what lies under the front-most swallowing popup that holds a match;
// what is drawn from that popup on stays.
std::vector<eng::Node*> DrivePath::reachable(const std::vector<eng::Node*>& found) {
    const eng::Node* popup = nullptr;
    // Scans from the front and passes over matches outside such a popup. With A under the popup, B
    // in it and C drawn later, B decides the popup and B and C remain.
    for (auto node = found.rbegin(); node != found.rend() && !popup; ++node) popup = swallowingPopup(*node);
    if (!popup) return found;
    auto first = std::find_if(found.begin(), found.end(), [popup](const eng::Node* node) { return isWithin(node, popup); });
    return {first, found.end()};
}

std::string DrivePath::fullPath(const eng::Node* node) {
    std::string path;
    // Stops at the node without a parent, so the scene's own name is left out.
    for (; node && node->getParent(); node = node->getParent()) {
        if (!node->getName().empty()) path = node->getName() + (path.empty() ? "" : "/" + path);
    }
    return path;
}
