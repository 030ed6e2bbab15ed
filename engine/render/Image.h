#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// RGBA8 pixels with straight (not premultiplied) alpha, rows from the top. The common
// currency of picture loading, text rasterising and screenshots.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    static Image blank(int width, int height);

    // The largest side of a picture decode() takes. The largest picture in res/ is 600 x
    // 1000; a side of this is 64 MB of pixels, and beyond it a hostile header could ask for
    // gigabytes (or terabytes) before a byte is decoded.
    static constexpr int MAX_SIDE = 4096;
    // The most bytes a picture file may hold: room for a picture of MAX_SIDE a side stored
    // without compression (the largest file in res/ is under 10 KB).
    static constexpr size_t MAX_FILE_BYTES = size_t(80) << 20;

    // Decodes a PNG from memory; the size in its header is checked before any pixel is.
    // On failure the image is empty and `error` says why: not a PNG, a side beyond
    // MAX_SIDE, or the decoder's own reason.
    static Image decode(const std::vector<unsigned char>& data, std::string& error);
    // Writes the image as a PNG; false (and one log line naming the path) on failure.
    bool savePng(const std::string& path) const;

    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace eng
