/*
 * Compares two recorded frames and turns the differences into a short list of rectangles to
 * redraw. compare() pairs segments by source and occurrence, and each difference goes through
 * mark(), which collects boxes in _rects. Pairs that draw the same are kept in _matched, so that
 * markReordered() can then look for changes of order alone. merge() comes last, once every box is
 * in, and leaves rectangles that no longer overlap. The member containers are cleared at the start
 * of each comparison, so no result depends on an earlier one.
 */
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

FrameDamage::Result FrameDamage::compare(const DisplayList& before, const DisplayList& after) {
    Result result;
    _rects.clear();
    _matched.clear();
    _before.clear();
    _window = Rect(0, 0, after.designSize().width, after.designSize().height);
    const auto& old = before.segments();
    // Keeps indices into the old list, so a segment is found again wherever it stood in the old
    // drawing order.
    for (size_t i = 0; i < old.size(); ++i) _before.emplace(std::make_pair(old[i].source, old[i].occurrence), i);
    std::vector<bool> seen(old.size(), false);
    for (size_t j = 0; j < after.segments().size(); ++j) {
        const DisplayList::Segment& now = after.segments()[j];
        auto found = _before.find(std::make_pair(now.source, now.occurrence));
        if (found == _before.end()) {
            mark(now.bounds);
            continue;
        }
        const DisplayList::Segment& was = old[found->second];
        seen[found->second] = true;
        if (after.sameSegment(now, before, was)) {
            // Matches are added in the new drawing order, which markReordered() relies on. A
            // segment without quads has no box to mark, so its order is not followed.
            if (now.hasQuads) _matched.emplace_back(found->second, j);
            continue;
        }
        if ((now.hasStencilSteps || was.hasStencilSteps) && after.stencilStepsDiffer(now, before, was))
            result.whole = true;
        // Both boxes are needed: the old one to uncover what was under it, the new one to paint
        // the segment where it is now.
        mark(was.bounds);
        mark(now.bounds);
    }
    for (size_t i = 0; i < old.size(); ++i)
        if (!seen[i]) mark(old[i].bounds);
    markReordered(before, after);
    merge();
    float area = 0;
    for (const Rect& rect : _rects) area += rect.area();
    // Adding the areas is fair because merged regions do not overlap. A window without area counts
    // as fully covered, which also avoids dividing by zero.
    result.coverage = _window.area() > 0 ? area / _window.area() : 1;
    result.regions = _rects;
    return result;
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

void FrameDamage::merge() {
    mergeOverlapping();
    while (_rects.size() > kMaxRegions) {
        mergeCheapestPair();
        mergeOverlapping();
    }
}

// Until no pair overlaps or merges cheaply.
void FrameDamage::mergeOverlapping() {
    // The scan starts again after each merge, since the larger rectangle may now reach ones
    // already passed over. Each merge removes one rectangle, so it ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < _rects.size() && !merged; ++i) {
            for (size_t j = i + 1; j < _rects.size() && !merged; ++j) {
                Rect both = _rects[i].unionWith(_rects[j]);
                // With a slack of 1, separate boxes merge only if the union adds no area: two 10 x
                // 10 boxes side by side give 200 against 200 and merge, but a gap of 1 gives 210
                // and they stay apart.
                if (both.area() > kCheapMergeSlack * (_rects[i].area() + _rects[j].area()) &&
                    _rects[i].intersection(_rects[j]).isEmpty())
                    continue;
                _rects[i] = both;
                _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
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
