/*
 * Draws simple chart shapes and text into an image held in memory. Every shape is reduced to
 * single pixels with a coverage from 0 to 255, and one blending routine mixes them into the
 * picture, clips them at its edges and keeps it opaque. Later shapes therefore cover earlier ones
 * according to their alpha, and the caller's order of calls sets the layering.
 */
#include "tools/bot/PlotCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/io/FileReader.h"
#include "engine/render/TextRasterizer.h"

PlotCanvas::PlotCanvas(int width, int height, eng::Color4B background)
    : _picture(eng::Image::blank(width, height)),
      _font(eng::FileReader::getInstance()->fullPathForFilename(eng::TextRasterizer::kDefaultFontFile)) {
    // The background's alpha is replaced by 255 so that this fill covers the blank image
    // completely.
    fill(0, 0, static_cast<float>(width), static_cast<float>(height), {background.r, background.g, background.b, 255});
}

void PlotCanvas::blend(int x, int y, eng::Color4B colour, int alpha) {
    // Clipping here lets the shapes run over the edge without checks of their own.
    if (x < 0 || y < 0 || x >= _picture.width || y >= _picture.height || alpha <= 0) return;
    uint8_t* pixel = _picture.pixel(x, y);
    // Coverage and the colour's own alpha multiply: coverage 128 with alpha 70 gives 128 * 70 /
    // 255 = 35.
    const int a = alpha * colour.a / 255;
    const uint8_t source[3] = {colour.r, colour.g, colour.b};
    // Adding 127 rounds to the nearest value instead of down.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((source[i] * a + pixel[i] * (255 - a) + 127) / 255);
    pixel[3] = 255;
}

void PlotCanvas::fill(float left, float top, float width, float height, eng::Color4B colour) {
    const int x0 = static_cast<int>(std::lround(left));
    const int y0 = static_cast<int>(std::lround(top));
    // The right edge is rounded itself, rather than a rounded width added to x0, so rectangles
    // that share an edge meet without a gap or a doubled column.
    const int x1 = static_cast<int>(std::lround(left + width));
    const int y1 = static_cast<int>(std::lround(top + height));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) blend(x, y, colour, 255);
    }
}

// A segment of no length with round ends is a disc.
void PlotCanvas::dot(float x, float y, float radius, eng::Color4B colour) { line(x, y, x, y, 2 * radius, colour); }

// Round-ended, smoothed by each pixel's distance from the segment.
void PlotCanvas::line(float x0, float y0, float x1, float y1, float thickness, eng::Color4B colour) {
    const float half = thickness / 2;
    // The box is one pixel wider than the stroke on each side to hold the smoothed rim.
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // The tiny minimum avoids a division by zero for a segment of no length, which dot() relies
    // on.
    const float squared = std::max(dx * dx + dy * dy, 1e-6f);
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const float cx = static_cast<float>(px) + 0.5f;
            const float cy = static_cast<float>(py) + 0.5f;
            // `t` is the nearest point's place along the segment; clamping it to the ends is what
            // makes them round.
            const float t = std::clamp(((cx - x0) * dx + (cy - y0) * dy) / squared, 0.0f, 1.0f);
            const float distance = std::hypot(cx - (x0 + dx * t), cy - (y0 + dy * t));
            // Coverage falls from 1 to 0 across one pixel at the rim: with thickness 2 it is full
            // up to distance 0.5, half at 1 and none from 1.5.
            const float cover = std::clamp(half + 0.5f - distance, 0.0f, 1.0f);
            blend(px, py, colour, static_cast<int>(cover * 255));
        }
    }
}

void PlotCanvas::dashedLine(float x0, float y0, float x1, float y1, float thickness, float dash,
                            eng::Color4B colour) {
    const float length = std::hypot(x1 - x0, y1 - y0);
    for (float from = 0; from < length; from += 2 * dash) {
        // The last dash is cut at the end point: length 12 with dashes of 5 draws 0 to 5 and 10 to
        // 12.
        const float to = std::min(length, from + dash);
        line(x0 + (x1 - x0) * from / length, y0 + (y1 - y0) * from / length, x0 + (x1 - x0) * to / length,
             y0 + (y1 - y0) * to / length, thickness, colour);
    }
}

int PlotCanvas::text(const std::string& words, float x, float y, float size, eng::Color4B colour, float anchorX,
                      float anchorY) {
    eng::TextStyle style;
    style.fontPath = _font;
    style.fontSize = size;
    // Just the alpha of the rendered text is used, as coverage; blend() brings in the real colour.
    style.color = {255, 255, 255, 255};
    const eng::Image set = eng::TextRasterizer::getInstance()->render(words, style);
    const int left = static_cast<int>(std::lround(x - anchorX * static_cast<float>(set.width)));
    const int top = static_cast<int>(std::lround(y - anchorY * static_cast<float>(set.height)));
    for (int py = 0; py < set.height; ++py) {
        for (int px = 0; px < set.width; ++px) blend(left + px, top + py, colour, set.pixel(px, py)[3]);
    }
    return set.width;
}
