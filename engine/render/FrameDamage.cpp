#include "engine/render/FrameDamage.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {

// Merging two rectangles is worth it when the merged one wastes little: redrawing a few
// extra pixels costs less than playing the frame once more.
constexpr float kCheapMergeSlack = 1.0f;

// The positions in `values` of one longest strictly increasing run (not contiguous).
std::vector<bool> longestIncreasing(const std::vector<size_t>& values) {
    // tails[n] is the smallest value that can end an increasing run of n + 1 values, and
    // tailIndex[n] is its position. For 0, 2, 1, 3 the 1 replaces the 2 in tails, so positions 0,
    // 2 and 3 are kept and position 1 is left out.
    std::vector<size_t> tails;
    std::vector<size_t> tailIndex;
    std::vector<size_t> previous(values.size(), std::numeric_limits<size_t>::max());
    for (size_t i = 0; i < values.size(); ++i) {
        size_t at = static_cast<size_t>(std::lower_bound(tails.begin(), tails.end(), values[i]) - tails.begin());
        // Links back to the run this value extends; the links survive later overwriting of tails,
        // so the run can be walked from its end.
        if (at > 0) previous[i] = tailIndex[at - 1];
        if (at == tails.size()) {
            tails.push_back(values[i]);
            tailIndex.push_back(i);
        } else {
            tails[at] = values[i];
            tailIndex[at] = i;
        }
    }
    std::vector<bool> kept(values.size(), false);
    size_t i = tailIndex.empty() ? std::numeric_limits<size_t>::max() : tailIndex.back();
    for (; i != std::numeric_limits<size_t>::max(); i = previous[i]) kept[i] = true;
    return kept;
}

}  // namespace

FrameDamage::Result FrameDamage::compare(const DisplayList& before, const DisplayList& after, float wholeAbove,
                                         bool anyChange) {
    Result result;
    _rects.clear();
    _matched.clear();
    _before.clear();
    _anyChange = anyChange;
    _window = Rect(0, 0, after.designSize().width, after.designSize().height);
    markChanged(before, after, result);
    if (!enough()) markReordered(before, after);
    if (!anyChange) merge(wholeAbove);
    result.coverage = coverage();
    result.regions = _rects;
    return result;
}

void FrameDamage::markChanged(const DisplayList& before, const DisplayList& after, Result& result) {
    const auto& old = before.segments();
    _beforeIndexed = false;
    _seen.assign(old.size(), false);
    size_t next = 0;
    for (size_t j = 0; j < after.segments().size() && !enough(); ++j) {
        const DisplayList::Segment& now = after.segments()[j];
        const size_t* found = findBefore(before, now, next);
        if (!found) {
            mark(now.bounds);
            continue;
        }
        next = *found + 1;
        const DisplayList::Segment& was = old[*found];
        _seen[*found] = true;
        if (after.sameSegment(now, before, was)) {
            if (now.hasQuads) _matched.emplace_back(*found, j);
            continue;
        }
        if ((now.hasStencilSteps || was.hasStencilSteps) && after.stencilStepsDiffer(now, before, was))
            result.whole = true;
        markDiffering(before, was, after, now);
        // Its quads that stayed the same may have changed places with other segments.
        if (now.hasQuads) _matched.emplace_back(*found, j);
    }
    for (size_t i = 0; i < old.size() && !enough(); ++i)
        if (!_seen[i]) mark(old[i].bounds);
}

// Where `now` was in the last frame: most segments follow the one before them as they did
// then (`next`), so the last frame is indexed only when one does not.
const size_t* FrameDamage::findBefore(const DisplayList& before, const DisplayList::Segment& now, size_t next) {
    const auto& old = before.segments();
    if (next < old.size() && old[next].source == now.source && old[next].occurrence == now.occurrence) {
        _cursor = next;
        return &_cursor;
    }
    if (!_beforeIndexed) {
        for (size_t i = 0; i < old.size(); ++i) _before[std::make_pair(old[i].source, old[i].occurrence)] = i;
        _beforeIndexed = true;
    }
    return _before.find(std::make_pair(now.source, now.occurrence));
}

// A segment drawn differently: where it has as many commands as before, only the quads that
// differ mark their boxes (a label whose one digit changed, a board whose one piece moved);
// else all it drew then and draws now.
void FrameDamage::markDiffering(const DisplayList& before, const DisplayList::Segment& was, const DisplayList& after,
                                const DisplayList::Segment& now) {
    if (now.end - now.begin != was.end - was.begin) {
        mark(was.bounds);
        mark(now.bounds);
        return;
    }
    for (size_t i = 0; i < now.end - now.begin && !enough(); ++i) {
        const DrawCommand& then = before.commands()[was.begin + i];
        const DrawCommand& drawn = after.commands()[now.begin + i];
        if (drawn.sameAs(then)) continue;
        mark(then.bounds);
        mark(drawn.bounds);
    }
}

void FrameDamage::mark(const Rect& rect) {
    Rect clipped = rect.intersection(_window);
    if (!clipped.isEmpty()) _rects.push_back(clipped);
}

void FrameDamage::markReordered(const DisplayList& before, const DisplayList& after) {
    std::vector<size_t> order;
    order.reserve(_matched.size());
    for (const auto& match : _matched) order.push_back(match.first);
    // Old indices in the new order: what falls outside the longest rising run is taken as moved,
    // which keeps the number of marked segments small.
    std::vector<bool> kept = longestIncreasing(order);
    for (size_t k = 0; k < _matched.size(); ++k) {
        if (kept[k]) continue;
        mark(before.segments()[_matched[k].first].bounds);
        mark(after.segments()[_matched[k].second].bounds);
    }
}

// Past `wholeAbove` the frame is drawn whole: the rectangles do not overlap after each
// merging pass, so their areas add up to what they cover, and merging only adds to it.
void FrameDamage::merge(float wholeAbove) {
    mergeOverlapping();
    while (_rects.size() > kMaxRegions && coverage() <= wholeAbove) {
        mergeCheapestPair();
        mergeOverlapping();
    }
}

// Until no pair overlaps or merges cheaply. A rectangle that has taken in all it can keeps
// its size from then on, so one pass over them leaves no such pair.
void FrameDamage::mergeOverlapping() {
    for (size_t i = 0; i < _rects.size(); ++i)
        while (absorb(i)) {
        }
}

// Takes every rectangle that overlaps or merges cheaply with the one at `into` into it;
// whether it took any. Rectangles before it that go move it down one place each.
bool FrameDamage::absorb(size_t& into) {
    bool took = false;
    for (size_t j = 0; j < _rects.size();) {
        const Rect both = _rects[into].unionWith(_rects[j]);
        if (j == into || (both.area() > kCheapMergeSlack * (_rects[into].area() + _rects[j].area()) &&
                          _rects[into].intersection(_rects[j]).isEmpty())) {
            ++j;
            continue;
        }
        _rects[into] = both;
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(j));
        if (j < into) --into;
        took = true;
    }
    return took;
}

float FrameDamage::coverage() const {
    float area = 0;
    for (const Rect& rect : _rects) area += rect.area();
    return _window.area() > 0 ? area / _window.area() : 1;
}

// Needs at least two rectangles, which merge() ensures by calling it only above kMaxRegions.
void FrameDamage::mergeCheapestPair() {
    size_t bestI = 0;
    size_t bestJ = 1;
    float bestGrowth = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _rects.size(); ++i) {
        for (size_t j = i + 1; j < _rects.size(); ++j) {
            float growth = _rects[i].unionWith(_rects[j]).area() - _rects[i].area() - _rects[j].area();
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestI = i;
                bestJ = j;
            }
        }
    }
    _rects[bestI] = _rects[bestI].unionWith(_rects[bestJ]);
    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

}  // namespace eng
