#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/base/FlatMap.h"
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

    // `wholeAbove`: a share of the window past which the caller draws the whole frame, so
    // merging stops there and says whole. With `anyChange`, only whether anything changed:
    // the first change found ends the comparison, and the one region it gives is its box.
    Result compare(const DisplayList& before, const DisplayList& after, float wholeAbove = 1.0f,
                   bool anyChange = false);

private:
    struct KeyHash {
        size_t operator()(const std::pair<const void*, unsigned int>& key) const {
            return DisplayList::PointerHash()(key.first) ^ (static_cast<size_t>(key.second) * 0x9e3779b97f4a7c15ull);
        }
    };

    void markChanged(const DisplayList& before, const DisplayList& after, Result& result);
    const size_t* findBefore(const DisplayList& before, const DisplayList::Segment& now, size_t next);
    void markDiffering(const DisplayList& before, const DisplayList::Segment& was, const DisplayList& after,
                       const DisplayList::Segment& now);
    void mark(const Rect& rect);
    void markReordered(const DisplayList& before, const DisplayList& after);
    bool enough() const { return _anyChange && !_rects.empty(); }
    void merge(float wholeAbove);
    void mergeOverlapping();
    bool absorb(size_t& into);
    void mergeCheapestPair();
    float coverage() const;

    // The last frame's segments by source and occurrence, filled the first time a segment
    // is not where the last frame had it.
    FlatMap<std::pair<const void*, unsigned int>, size_t, KeyHash> _before;
    bool _beforeIndexed = false;
    size_t _cursor = 0;
    std::vector<bool> _seen;
    std::vector<std::pair<size_t, size_t>> _matched;
    std::vector<Rect> _rects;
    Rect _window;
    bool _anyChange = false;
};

}  // namespace eng
