#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gl/GLFunctions.h"

namespace eng {

// What the window shows, kept in memory, so that a region drawn again reaches the window
// only where its pixels changed: a slow decoration's step often lands on the very pixels
// of the last one, and a box around a moving picture holds many pixels that stay as they
// were. Reading a region back is a copy of memory on the software rasteriser, much less
// than what showing it costs. A region is shown by tiles of kTile pixels square: the tiles
// whose pixels changed, joined into a few boxes (a pulsing picture changes pixels here and
// there over its box, and its corners stay). Pixels are GL's: rows from the bottom.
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
    static constexpr int kTile = 8;
    // Boxes a region may have at most: each is one copy to the window, which costs more than
    // the pixels a merge adds. Past it, the pair whose merged box adds the fewest tiles goes
    // first; a merge that adds at most kCheapTiles is made anyway.
    static constexpr size_t kMaxParts = 4;
    static constexpr long long kCheapTiles = 2;

    void compare(const PixelRect& region, std::vector<PixelRect>& parts);
    void markTiles(const PixelRect& region);
    void boxTiles();
    void boxRun(int row, int first, int last);
    void mergeBoxes();
    bool mergeCheapestPair();

    std::vector<uint8_t> _pixels;
    std::vector<uint8_t> _read;
    std::vector<uint8_t> _tiles;  // by tile row, then column: 1 where a pixel changed
    int _columns = 0;
    int _rows = 0;
    std::vector<PixelRect> _boxes;  // in tiles
    int _width = 0;
    int _height = 0;
    bool _valid = false;
};

}  // namespace eng
