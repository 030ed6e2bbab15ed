#pragma once

#include <string>

#include "engine/render/Image.h"

// The few picture operations the gallery needs, on straight-alpha RGBA images.
class PictureOps {
public:
    // The PNG at `path`, or an empty image (and one line on standard error naming the file).
    static eng::Image load(const std::string& path);
    // Shrunk to `width` pixels across, keeping its shape; every pixel of the result is the
    // mean of the source pixels it covers, so text and edges stay smooth.
    static eng::Image shrink(const eng::Image& picture, int width);
    // `picture` drawn over `into` with its top left corner at (left, top), blended by its alpha.
    static void paste(const eng::Image& picture, eng::Image& into, int left, int top);
    static void fill(eng::Image& into, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};
