#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}  // namespace eng

// A drive script's PATH (docs/tools.md, "drive"): names separated by '/', each found
// anywhere below the one before, hidden nodes passed by. A segment NAME[N] keeps only the
// N-th visible match of NAME (from 1, in drawing order, back to front).
class DrivePath {
public:
    using Fits = std::function<bool(const eng::Node*)>;

    // False with `problem` when a segment holds a bracket that is not a picker [N] with N a
    // whole number from 1.
    static bool check(const std::string& path, std::string& problem);
    // Every visible node the path names below `stage`, in drawing order; empty with
    // `problem` saying which name is missing, hidden or picked out of range.
    static std::vector<eng::Node*> find(eng::Node* stage, const std::string& path, std::string& problem);
    // The one match that `fits` (`what` names such nodes in the error), counting only those
    // a finger could reach; null with `problem` naming each when more than one fits, null
    // with no problem when none does.
    static eng::Node* pickOne(const std::vector<eng::Node*>& found, const Fits& fits, const std::string& path,
                              const char* what, std::string& problem);
    // The names from below the scene down to `node`, unnamed nodes left out.
    static std::string fullPath(const eng::Node* node);
    // Of nodes in drawing order, those a finger could reach: none drawn under the front-most
    // popup that takes every touch outside its own widgets.
    static std::vector<eng::Node*> reachable(const std::vector<eng::Node*>& found);

private:
    struct Segment {
        std::string text;  // as written
        std::string name;
        size_t pick = 0;  // 0: every match
    };

    static bool parse(const std::string& path, std::vector<Segment>& segments, std::string& problem);
    static bool parseSegment(const std::string& text, Segment& segment, std::string& problem);
    static std::vector<eng::Node*> step(const std::vector<eng::Node*>& roots, const Segment& segment,
                                        const std::string& above, std::string& problem);
    static std::vector<eng::Node*> below(const std::vector<eng::Node*>& roots, const std::string& name, bool visibleOnly);
};
