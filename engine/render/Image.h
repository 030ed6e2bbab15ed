#pragma once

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

    // Decodes a PNG (or any format SDL_image knows) from memory. On failure the image is
    // empty and `error` says why.
    static Image decode(const std::vector<unsigned char>& data, std::string& error);
    // Writes the image as a PNG; false (and one log line naming the path) on failure.
    bool savePng(const std::string& path) const;

    uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace eng
