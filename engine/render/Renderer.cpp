#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect toPixels(const Rect& rect, const Size& designSize, const Size& pixels) {
    const float sx = designSize.width > 0 ? pixels.width / designSize.width : 1;
    const float sy = designSize.height > 0 ? pixels.height / designSize.height : 1;
    const int maxX = static_cast<int>(pixels.width);
    const int maxY = static_cast<int>(pixels.height);
    const int x0 = std::clamp(static_cast<int>(std::floor(rect.getMinX() * sx)) - 1, 0, maxX);
    const int y0 = std::clamp(static_cast<int>(std::floor(rect.getMinY() * sy)) - 1, 0, maxY);
    const int x1 = std::clamp(static_cast<int>(std::ceil(rect.getMaxX() * sx)) + 1, 0, maxX);
    const int y1 = std::clamp(static_cast<int>(std::ceil(rect.getMaxY() * sy)) + 1, 0, maxY);
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
