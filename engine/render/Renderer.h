#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace eng {

class Texture;

enum class BlendMode { ALPHA, ADDITIVE, PREMULTIPLIED };

// One textured quad in world space: corners bottom-left, bottom-right, top-left, top-right;
// texture coordinates u, v (v down, as images are stored); per-vertex colour with alpha.
struct Quad {
    Vec2 position[4];
    float u[4] = {0, 1, 0, 1};
    float v[4] = {1, 1, 0, 0};
    Color4B color[4];
};

// Draws what nodes hand it during a frame. Backends: OpenGL and null. Nodes submit quads
// in draw order; a backend may batch runs of the same texture and blend mode.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(const Size& designSize) = 0;
    // texture may be null for a plain coloured quad.
    virtual void drawQuad(const Quad& quad, const Texture* texture, BlendMode blend) = 0;
    // Stencil clipping: the quads drawn between pushStencil() and endStencilMask() form the
    // mask (pixels whose alpha is above `alphaThreshold`; 1.0 takes whole quads); content
    // until popStencil() is drawn only inside it, or outside when `inverted`. Clips nest:
    // inner content is limited to the intersection.
    virtual void pushStencil(float alphaThreshold, bool inverted) = 0;
    virtual void endStencilMask() = 0;
    virtual void popStencil() = 0;
    virtual void endFrame() = 0;
    // Quads submitted and draw calls issued in the last finished frame.
    virtual unsigned int lastQuadCount() const = 0;
    virtual unsigned int lastDrawCalls() const = 0;

    // Screenshots: the next frame drawn is read back before it is shown. A backend that
    // draws no pixels captures nothing and takeCapturedFrame() returns false.
    virtual void captureNextFrame() {}
    // Hands over the captured frame (opaque RGBA, rows from the top) once; false if none.
    virtual bool takeCapturedFrame(Image&) { return false; }
};

}  // namespace eng
