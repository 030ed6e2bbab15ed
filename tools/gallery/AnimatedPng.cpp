/*
 * Turns a run of frames into one indexed APNG. All frames share a palette whose pixel indices
 * start at 1, which frees index 0 to mean "unchanged". Each later frame is compared with the full
 * indices of the one before, cropped to the box that changed, and written as a control chunk
 * followed by its compressed rows. The chunks must go out in the order write gives them, with the
 * animation and palette chunks ahead of the image data.
 */
#include "tools/gallery/AnimatedPng.h"

#include <algorithm>

#include "tools/gallery/ColourPalette.h"
#include "tools/gallery/PngStream.h"

namespace {

constexpr int INDEXED = 3;

// One byte per pixel. Alpha plays no part, as the palette looks only at red, green and blue.
std::vector<std::uint8_t> indexed(const eng::Image& frame, const ColourPalette& palette) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(frame.rgba.size() / 4);
    for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) pixels.push_back(palette.indexOf(&frame.rgba[i]));
    return pixels;
}

}  // namespace

// Needs at least one frame, since the first gives the canvas size, and all frames must match that
// size.
bool AnimatedPng::write(const std::vector<eng::Image>& frames, int frameMs, const std::string& path) {
    const ColourPalette palette(frames);
    const int width = frames.front().width, height = frames.front().height;
    PngStream png;
    png.header(width, height, INDEXED);
    std::string loops;
    PngStream::put32(loops, static_cast<std::uint32_t>(frames.size()));
    PngStream::put32(loops, 0);  // for ever
    png.chunk("acTL", loops);
    png.chunk("PLTE", palette.entries());
    png.chunk("tRNS", std::string(1, '\0'));  // index 0 is transparent
    // Control and fdAT chunks share this counter, while IDAT carries no number. Three frames give
    // fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4.
    unsigned sequence = 0;
    std::vector<std::uint8_t> last;
    for (const eng::Image& frame : frames) {
        std::vector<std::uint8_t> pixels = indexed(frame, palette);
        const bool first = last.empty();
        const std::vector<std::uint8_t> stored = first ? pixels : changes(last, pixels);
        // APNG requires a first frame stored in IDAT to cover the whole canvas.
        const Box box = first ? Box{0, 0, width, height} : boxOf(stored, width, height);
        png.chunk("fcTL", control(sequence++, box, frameMs, !first));
        std::string data = PngStream::deflate(rows(stored, width, box));
        if (first) {
            png.chunk("IDAT", data);
        } else {
            std::string numbered;
            PngStream::put32(numbered, sequence++);
            png.chunk("fdAT", numbered + data);
        }
        // Keeps the full indices, not the stored differences, so the next comparison is with the
        // picture as it then stands on screen.
        last = std::move(pixels);
    }
    return png.save(path);
}

std::vector<std::uint8_t> AnimatedPng::changes(const std::vector<std::uint8_t>& before,
                                               const std::vector<std::uint8_t>& after) {
    // For example 5 5 7 followed by 5 6 7 gives 0 6 0.
    std::vector<std::uint8_t> changed(after.size(), 0);
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i]) changed[i] = after[i];
    return changed;
}

// The smallest box holding every changed pixel; one pixel when nothing changed (an APNG
// frame is never empty).
AnimatedPng::Box AnimatedPng::boxOf(const std::vector<std::uint8_t>& pixels, int width, int height) {
    // The edges start inside out, so right stays -1 if no pixel is set. Pixels at (3, 2) and (5,
    // 2) give left 3, top 2, width 3, height 1.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[static_cast<std::size_t>(y) * width + x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return Box{};
    return Box{left, top, right - left + 1, bottom - top + 1};
}

std::string AnimatedPng::rows(const std::vector<std::uint8_t>& pixels, int width, const Box& box) {
    std::string raw;
    for (int y = box.top; y < box.top + box.height; ++y) {
        raw += '\0';  // no filter: indices predict badly
        const auto start = pixels.begin() + static_cast<long>(y) * width + box.left;
        raw.append(start, start + box.width);
    }
    return raw;
}

std::string AnimatedPng::control(unsigned sequence, const Box& box, int frameMs, bool over) {
    std::string data;
    PngStream::put32(data, sequence);
    for (int value : {box.width, box.height, box.left, box.top}) PngStream::put32(data, static_cast<std::uint32_t>(value));
    // The delay is a fraction of a second, frameMs / 1000, so 40 means 0.04 s. Each half has 16
    // bits, which limits frameMs to 65535.
    PngStream::put16(data, frameMs);
    PngStream::put16(data, 1000);
    data += '\0';                             // the frame stays under the next
    data += static_cast<char>(over ? 1 : 0);  // drawn over the one before, or in its place
    return data;
}
