/*
 * Keeps the design size and zoom, derives the frame size from them and converts frame pixels to
 * design points.
 */
#include "engine/core/GLView.h"

#include "engine/core/Director.h"

namespace eng {

namespace {
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

void GLView::setFrameZoomFactor(float zoom) { _zoom = zoom; }

Size GLView::getFrameSize() const { return Size(_designSize.width * _zoom, _designSize.height * _zoom); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    _designSize = Size(width, height);
    Director::getInstance()->setDesignSize(_designSize);
}

Vec2 GLView::frameToDesign(float px, float py) const {
    Size frame = getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) return Vec2::ZERO;
    // With design 640 x 1136 and zoom 0.5 the frame is 320 x 568, so pixel (160, 142) becomes
    // (320, 852).
    return Vec2(px / frame.width * _designSize.width, (1 - py / frame.height) * _designSize.height);
}

}  // namespace eng
