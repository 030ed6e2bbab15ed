/*
 * Draws a panel's background in two steps, a colour fill and then a picture, both over the content
 * box. The setters only store and mark dirty, so draw reads the current values.
 */
#include "engine/ui/Layout.h"

namespace eng {

namespace {

// The background's alpha scaled by the panel's displayed opacity.
Color4B tinted(const Color4B& color, uint8_t opacity) {
    // Integer arithmetic that rounds down: alpha 200 at opacity 128 gives 25600 / 255 = 100. The
    // displayed colour does not tint the fill.
    return Color4B(color.r, color.g, color.b, static_cast<uint8_t>(color.a * opacity / 255));
}

}  // namespace

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

void Layout::setBackgroundColor(const Color4B& color) {
    _backgroundColor = color;
    markDirty();
}

void Layout::setBackgroundImage(const std::string& path) {
    _background.load(path);
    markDirty();
}

void Layout::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_backgroundColor.a > 0)
        WidgetPicture::fill(renderer, nodeToWorld, contentBox(), tinted(_backgroundColor, getDisplayedOpacity()));
    _background.draw(renderer, nodeToWorld, contentBox(), displayedColor4B());
}

Widget* Layout::makeEmptyCopy() const { return Layout::create(); }

void Layout::copyKindSettings(const Widget* from) {
    auto* layout = static_cast<const Layout*>(from);
    _backgroundColor = layout->_backgroundColor;
    _background = layout->_background;
}

}  // namespace eng
