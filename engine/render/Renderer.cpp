/*
 * Pixel rectangle arithmetic for mapping areas of the design space onto the drawable and combining
 * them, with a quad's bounding box besides.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect toPixels(const Rect& rect, const Size& designSize, const Size& pixels) {
    // Each axis has its own scale, as the design size is stretched; a design size of zero falls
    // back to 1 instead of dividing by it.
    const float sx = designSize.width > 0 ? pixels.width / designSize.width : 1;
    const float sy = designSize.height > 0 ? pixels.height / designSize.height : 1;
    const int maxX = static_cast<int>(pixels.width);
    const int maxY = static_cast<int>(pixels.height);
    // At scale 2, x from 10.2 to 20.3 becomes 20.4 to 40.6, then 19 to 42 after rounding out and
    // adding the spare pixel.
    const int x0 = std::clamp(static_cast<int>(std::floor(rect.getMinX() * sx)) - 1, 0, maxX);
    const int y0 = std::clamp(static_cast<int>(std::floor(rect.getMinY() * sy)) - 1, 0, maxY);
    const int x1 = std::clamp(static_cast<int>(std::ceil(rect.getMaxX() * sx)) + 1, 0, maxX);
    const int y1 = std::clamp(static_cast<int>(std::ceil(rect.getMaxY() * sy)) + 1, 0, maxY);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only share an edge have no pixel in common and end up here too.
    if (x1 <= x0 || y1 <= y0) return PixelRect{x0, y0, 0, 0};
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // Without these checks the position of an empty rectangle, such as a default one at 0, 0,
    // would stretch the result.
    if (b.area() == 0) return a;
    if (a.area() == 0) return b;
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

Rect Quad::bounds() const { return boundsOf(position); }

}  // namespace eng
