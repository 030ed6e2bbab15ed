#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GLFunctions.h"

namespace eng {

// What the window shows, kept in memory, so that a region drawn again reaches the window
// only where its pixels changed: a slow decoration's step often lands on the very pixels
// of the last one, and a box around a moving picture holds many pixels that stay as they
// were. Reading a region back is a copy of memory on the software rasteriser, much less
// than what showing it costs. Pixels are GL's: rows from the bottom.
class GLShownFrame {
public:
    // After a frame shown whole: the next region reads the whole frame first.
    void forget() { _valid = false; }
    // Adds to `parts` the boxes around the pixels of the regions of the frame just drawn (in
    // the bound framebuffer) that differ from what the window shows, which then count as
    // shown; none when no pixel does. The first frame after forget() or a resize adds its
    // regions whole.
    void changedParts(const std::vector<PixelRect>& regions, int width, int height, std::vector<PixelRect>& parts);

private:
    // Rows that change apart by at least this many unchanged ones get boxes of their own.
    static constexpr int kGapRows = 4;

    void compare(const PixelRect& region, std::vector<PixelRect>& parts);
    static std::pair<int, int> changedSpan(const uint8_t* now, const uint8_t* shown, int width);

    std::vector<uint8_t> _pixels;
    std::vector<uint8_t> _read;
    int _width = 0;
    int _height = 0;
    bool _valid = false;
};

}  // namespace eng
