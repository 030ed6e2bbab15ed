/*
 * Shows progress by cutting one picture to a fraction of its width. The setters only store state
 * and mark the widget dirty; draw() works the slice out afresh from the percent and the direction.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

namespace eng {

LoadingBar* LoadingBar::create(const std::string& path, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(path);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool LoadingBar::loadTexture(const std::string& path) {
    bool loaded = _picture.load(path);
    adaptContentSize(_picture.getSize());
    markDirty();
    return loaded;
}

void LoadingBar::setPercent(float percent) {
    // NaN is tested first because its comparisons are false, so the clamp would let it through.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
    markDirty();
}

void LoadingBar::setDirection(Direction direction) {
    _direction = direction;
    markDirty();
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    float fraction = _percent / 100;
    Size size = getContentSize();
    // The same fractions cut the target area and the texture, so the picture is uncovered, not
    // squeezed: 30 percent from the right gives start 0.7 and a slice from 0.7 to 1.
    float start = _direction == Direction::LEFT ? 0 : 1 - fraction;
    Rect area(start * size.width, 0, fraction * size.width, size.height);
    _picture.drawPart(renderer, nodeToWorld, area, Rect(start, 0, fraction, 1), displayedColor4B());
}

Widget* LoadingBar::makeEmptyCopy() const { return LoadingBar::create(); }

void LoadingBar::copyKindSettings(const Widget* from) {
    auto* bar = static_cast<const LoadingBar*>(from);
    _picture = bar->_picture;
    _percent = bar->_percent;
    _direction = bar->_direction;
}

}  // namespace eng
