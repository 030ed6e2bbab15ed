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
    for (const PixelRect& region : regions) compare(intersect(region, PixelRect{0, 0, width, height}), parts);
}

// Reads the region and keeps its pixels; the boxes around its changed tiles, clipped to it.
void GLShownFrame::compare(const PixelRect& region, std::vector<PixelRect>& parts) {
    if (region.area() == 0) return;
    markTiles(region);
    boxTiles();
    mergeBoxes();
    for (const PixelRect& box : _boxes) {
        PixelRect pixels{region.x + box.x * kTile, region.y + box.y * kTile, box.width * kTile, box.height * kTile};
        parts.push_back(intersect(pixels, region));
    }
}

void GLShownFrame::markTiles(const PixelRect& region) {
    const size_t rowBytes = static_cast<size_t>(region.width) * 4;
    _read.resize(rowBytes * region.height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(region.x, region.y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE, _read.data());
    _columns = (region.width + kTile - 1) / kTile;
    _rows = (region.height + kTile - 1) / kTile;
    _tiles.assign(static_cast<size_t>(_columns) * _rows, 0);
    for (int y = 0; y < region.height; ++y) {
        const uint8_t* now = &_read[rowBytes * y];
        uint8_t* shown = &_pixels[(static_cast<size_t>(region.y + y) * _width + region.x) * 4];
        if (std::memcmp(now, shown, rowBytes) == 0) continue;
        uint8_t* tiles = &_tiles[static_cast<size_t>(y / kTile) * _columns];
        for (int column = 0; column < _columns; ++column) {
            const size_t x = static_cast<size_t>(column) * kTile * 4;
            const size_t bytes = std::min<size_t>(kTile * 4, rowBytes - x);
            if (std::memcmp(now + x, shown + x, bytes) != 0) tiles[column] = 1;
        }
        std::memcpy(shown, now, rowBytes);
    }
}

// Each run of changed tiles in a tile row is a box, or the top of the box of the same
// columns that ends at the row under it.
void GLShownFrame::boxTiles() {
    _boxes.clear();
    for (int row = 0; row < _rows; ++row) {
        const uint8_t* tiles = &_tiles[static_cast<size_t>(row) * _columns];
        for (int column = 0; column < _columns;) {
            if (!tiles[column]) {
                ++column;
                continue;
            }
            int last = column;
            while (last + 1 < _columns && tiles[last + 1]) ++last;
            boxRun(row, column, last);
            column = last + 1;
        }
    }
}

void GLShownFrame::boxRun(int row, int first, int last) {
    for (PixelRect& box : _boxes) {
        if (box.y + box.height == row && box.x == first && box.width == last - first + 1) {
            ++box.height;
            return;
        }
    }
    _boxes.push_back(PixelRect{first, row, last - first + 1, 1});
}

void GLShownFrame::mergeBoxes() {
    while (_boxes.size() > 1 && mergeCheapestPair()) {
    }
}

// Merges the pair whose box adds the fewest tiles when there are too many boxes or it adds
// few (or the two overlap); false when none was merged.
bool GLShownFrame::mergeCheapestPair() {
    size_t bestI = 0;
    size_t bestJ = 0;
    long long bestAdded = 0;
    bool found = false;
    for (size_t i = 0; i < _boxes.size(); ++i) {
        for (size_t j = i + 1; j < _boxes.size(); ++j) {
            long long added = unite(_boxes[i], _boxes[j]).area() - _boxes[i].area() - _boxes[j].area();
            if (found && added >= bestAdded) continue;
            bestAdded = added;
            bestI = i;
            bestJ = j;
            found = true;
        }
    }
    if (_boxes.size() <= kMaxParts && bestAdded > kCheapTiles) return false;
    _boxes[bestI] = unite(_boxes[bestI], _boxes[bestJ]);
    _boxes.erase(_boxes.begin() + static_cast<long>(bestJ));
    return true;
}

}  // namespace eng
