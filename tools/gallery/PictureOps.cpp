/*
 * Loads, shrinks, blends and fills RGBA pictures for the gallery. The operations share no state:
 * load and shrink return new images, while paste and fill change the target they are given.
 */
#include "tools/gallery/PictureOps.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

eng::Image PictureOps::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Stream buffer iterators leave the stream's state alone, so a failure seen here comes from
    // opening the file.
    std::string error = in ? "" : "cannot be read";
    eng::Image picture = error.empty() ? eng::Image::decode(bytes, error) : eng::Image();
    if (picture.empty()) std::fprintf(stderr, "gallery: %s: %s\n", path.c_str(), error.c_str());
    return picture;
}

namespace {

// The mean of the source pixels under one pixel of the shrunk picture.
void meanOf(const eng::Image& picture, int x0, int x1, int y0, int y1, std::uint8_t* out) {
    unsigned sum[4] = {0, 0, 0, 0};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c) sum[c] += picture.pixel(x, y)[c];
    const unsigned count = static_cast<unsigned>(std::max(1, (x1 - x0) * (y1 - y0)));
    // Adding half the count rounds to nearest: a sum of 7 over 2 pixels gives 4.
    for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
}

}  // namespace

eng::Image PictureOps::shrink(const eng::Image& picture, int width) {
    // 400 x 300 shrunk to 100 across gives height 75. Very flat pictures keep at least one row.
    const int height = std::max(1, picture.height * width / picture.width);
    eng::Image small = eng::Image::blank(width, height);
    for (int y = 0; y < height; ++y) {
        // Each span ends where the next begins, so shrinking neither skips nor repeats a source
        // row: 10 rows onto 4 give 0-2, 2-5, 5-7 and 7-10. When enlarging, the max keeps a span
        // from being empty.
        const int y0 = y * picture.height / height, y1 = std::max(y0 + 1, (y + 1) * picture.height / height);
        for (int x = 0; x < width; ++x) {
            const int x0 = x * picture.width / width, x1 = std::max(x0 + 1, (x + 1) * picture.width / width);
            meanOf(picture, x0, x1, y0, y1, small.pixel(x, y));
        }
    }
    return small;
}

void PictureOps::paste(const eng::Image& picture, eng::Image& into, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int tx = left + x, ty = top + y;
            // Parts that fall outside the target are clipped pixel by pixel.
            if (tx < 0 || ty < 0 || tx >= into.width || ty >= into.height) continue;
            const std::uint8_t* from = picture.pixel(x, y);
            std::uint8_t* to = into.pixel(tx, ty);
            // The target's own alpha is left as it was. A value of 200 at alpha 128 over 40 gives
            // (25600 + 5080) / 255 = 120.
            for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>((from[c] * from[3] + to[c] * (255 - from[3])) / 255);
        }
    }
}

void PictureOps::fill(eng::Image& into, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    for (std::size_t i = 0; i + 3 < into.rgba.size(); i += 4) {
        into.rgba[i] = red, into.rgba[i + 1] = green, into.rgba[i + 2] = blue, into.rgba[i + 3] = 255;
    }
}
