#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// One side of the box: the scaled design side, the whole window side when it misses by
// less than a pixel (rounding must never make a band of a window of the right shape).
int fitted(float scaled, int window) {
    const int side = static_cast<int>(std::lround(scaled));
    return std::clamp(window - side <= 1 ? window : side, 1, window);
}
}  // namespace

Letterbox::Letterbox(const Size& design, int windowWidth, int windowHeight)
    : _design(design.width > 0 && design.height > 0 ? design : Size(1, 1)),
      _windowWidth(std::max(1, windowWidth)),
      _windowHeight(std::max(1, windowHeight)) {
    const float scale = std::min(static_cast<float>(_windowWidth) / _design.width,
                                 static_cast<float>(_windowHeight) / _design.height);
    _box.width = fitted(_design.width * scale, _windowWidth);
    _box.height = fitted(_design.height * scale, _windowHeight);
    _box.x = (_windowWidth - _box.width) / 2;
    _box.y = (_windowHeight - _box.height) / 2;
}

Vec2 Letterbox::toDesign(float x, float y) const {
    const float fromLeft = x - static_cast<float>(_box.x);
    const float fromBottom = static_cast<float>(_windowHeight) - y - static_cast<float>(_box.y);
    return Vec2(fromLeft / static_cast<float>(_box.width) * _design.width,
                fromBottom / static_cast<float>(_box.height) * _design.height);
}

bool Letterbox::contains(float x, float y) const {
    const float top = static_cast<float>(_windowHeight - _box.y - _box.height);
    return x >= static_cast<float>(_box.x) && x < static_cast<float>(_box.x + _box.width) && y >= top &&
           y < top + static_cast<float>(_box.height);
}

}  // namespace eng
