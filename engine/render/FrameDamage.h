#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DisplayList.h"

namespace eng {

// What changed between two recorded frames, as a few rectangles of the design space. A
// segment that is new, gone or drawn differently marks its old and new boxes; segments
// whose order changed mark theirs too (only where they overlap could the picture differ,
// and that is inside both boxes). A clip whose own settings changed changes everything it
// holds, so it asks for the whole window. Rectangles are merged while merging costs little,
// and down to kMaxRegions, since each region replays the frame once.
class FrameDamage {
public:
    static constexpr size_t kMaxRegions = 6;

    struct Result {
        std::vector<Rect> regions;
        bool whole = false;
        // The regions' area as a fraction of the window.
        float coverage = 0;
    };

    Result compare(const DisplayList& before, const DisplayList& after);

private:
    struct KeyHash {
        size_t operator()(const std::pair<const void*, unsigned int>& key) const {
            return std::hash<const void*>()(key.first) ^ (static_cast<size_t>(key.second) * 0x9e3779b97f4a7c15ull);
        }
    };

    void mark(const Rect& rect);
    void markReordered(const DisplayList& before, const DisplayList& after);
    void merge();
    void mergeOverlapping();
    void mergeCheapestPair();

    std::unordered_map<std::pair<const void*, unsigned int>, size_t, KeyHash> _before;
    std::vector<std::pair<size_t, size_t>> _matched;
    std::vector<Rect> _rects;
    Rect _window;
};

}  // namespace eng
