/*
 * Keeps a copy of the window's pixels and narrows redrawn regions to the boxes that really
 * changed. changedParts() clips each region to the frame and passes it to compare(), which reads
 * it back, tests each row with changedSpan() and copies changed rows into the kept pixels. Without
 * a valid copy of the right size, it reads the whole frame instead and returns the regions as
 * given.
 */
#include "engine/render/gl/GLShownFrame.h"

#include <algorithm>
#include <cstring>

namespace eng {

void GLShownFrame::changedParts(const std::vector<PixelRect>& regions, int width, int height,
                                std::vector<PixelRect>& parts) {
    if (!_valid || width != _width || height != _height) {
        _width = width;
        _height = height;
        _pixels.resize(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
        _valid = true;
        parts.insert(parts.end(), regions.begin(), regions.end());
        return;
    }
    // Clipping keeps compare()'s offsets inside _pixels. Where regions overlap, the later one
    // finds the shared pixels already updated and does not report them twice.
    for (const PixelRect& region : regions) compare(intersect(region, PixelRect{0, 0, width, height}), parts);
}

// The first and last pixel of a row that differ from what is shown (first > last: none).
std::pair<int, int> GLShownFrame::changedSpan(const uint8_t* now, const uint8_t* shown, int width) {
    // Besides being the quick way out, this guarantees a differing pixel, which is what stops the
    // two unbounded scans below.
    if (std::memcmp(now, shown, static_cast<size_t>(width) * 4) == 0) return {width, -1};
    int first = 0;
    while (std::memcmp(now + first * 4, shown + first * 4, 4) == 0) ++first;
    int last = width - 1;
    while (std::memcmp(now + last * 4, shown + last * 4, 4) == 0) --last;
    return {first, last};
}

// Reads the region and keeps its pixels; a box around each run of rows that changed, a run
// ending at kGapRows unchanged rows.
void GLShownFrame::compare(const PixelRect& region, std::vector<PixelRect>& parts) {
    if (region.area() == 0) return;
    const size_t rowBytes = static_cast<size_t>(region.width) * 4;
    _read.resize(rowBytes * region.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, _read.data());
    PixelRect box;
    int right = -1;
    // Changed rows 2 and 6 share a box (6 - 2 is not above 4); rows 2 and 7 get one each.
    int lastChanged = -kGapRows - 1;
    auto close = [&] {
        if (right < 0) return;
        box.height = lastChanged - box.y + 1;
        box.width = right - box.x + 1;
        parts.push_back(PixelRect{region.x + box.x, region.y + box.y, box.width, box.height});
        right = -1;
    };
    for (int y = 0; y < region.height; ++y) {
        uint8_t* shown = &_pixels[(static_cast<size_t>(region.y + y) * _width + region.x) * 4];
        const auto [first, last] = changedSpan(&_read[rowBytes * y], shown, region.width);
        if (first > last) continue;
        if (y - lastChanged > kGapRows) close();
        if (right < 0) box = PixelRect{first, y, 0, 0};
        box.x = std::min(box.x, first);
        right = std::max(right, last);
        lastChanged = y;
        std::memcpy(shown, &_read[rowBytes * y], rowBytes);
    }
    close();
}

}  // namespace eng
