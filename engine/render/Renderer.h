#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace eng {

class Texture;

enum class BlendMode { ALPHA, ADDITIVE, PREMULTIPLIED };

// A rectangle of the drawable in whole pixels, origin bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    long long area() const { return static_cast<long long>(width) * height; }
};

// The pixels a rectangle of the design space can touch on a drawable of `pixels`, rounded
// outwards with one pixel to spare and kept within the drawable.
PixelRect toPixels(const Rect& rect, const Size& designSize, const Size& pixels);
// The overlap of two pixel rectangles (zero-sized when they do not meet).
PixelRect intersect(const PixelRect& a, const PixelRect& b);
// The smallest pixel rectangle holding both; a zero-sized one adds nothing.
PixelRect unite(const PixelRect& a, const PixelRect& b);

// One textured quad in world space: corners bottom-left, bottom-right, top-left, top-right;
// texture coordinates u, v (v down, as images are stored); per-vertex colour with alpha.
struct Quad {
    Vec2 position[4];
    float u[4] = {0, 1, 0, 1};
    float v[4] = {1, 1, 0, 0};
    Color4B color[4];

    // The box around the corners.
    Rect bounds() const;
};

// Draws what nodes hand it during a frame. Backends: OpenGL and null. Nodes submit quads
// in draw order; a backend may batch runs of the same texture and blend mode.
class Renderer {
public:
    virtual ~Renderer() = default;
    // A whole frame: everything is cleared and drawn.
    virtual void beginFrame(const Size& designSize) = 0;
    // Partial redraw. A backend that keeps the last frame's pixels (keepsFrame()) can start
    // a frame that changes only some rectangles of it: each beginRegion() clears one
    // rectangle (design units) and limits what follows to it, until the next region or the
    // end of the frame; endFrame() shows the kept frame. Regions may overlap. A region that
    // is `covered` is not cleared: the first quad drawn there is opaque over all of it (the
    // stencil needs no clear either, since every clip lowers it back to zero as it closes).
    virtual bool keepsFrame() const { return false; }
    virtual void beginPartialFrame(const Size& designSize) { beginFrame(designSize); }
    virtual void beginRegion(const Rect&, bool /*covered*/) {}
    // The drawable in pixels, onto which the design size is stretched.
    virtual Size getPixelSize() const = 0;
    // The node whose own drawing the following calls are; the frame recorder uses it to
    // tell which parts of a frame changed. Drawing backends ignore it.
    virtual void setSource(const void*) {}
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
    // Full-window stencil passes (clearing or lowering a clip) in the last finished frame.
    virtual unsigned int lastStencilPasses() const { return 0; }
    // The pixels those passes covered (a pass covers the current region), the stencil
    // clears of closing clips and the clears of a partial frame's regions.
    virtual double lastPassPixels() const { return 0; }
    // The pixels the last finished frame put on the window: the parts of its regions that
    // changed, where only those reach the window, else the whole window.
    virtual double lastShownPixels() const { return 0; }

    // Screenshots: the next frame drawn is read back before it is shown. A backend that
    // draws no pixels captures nothing and takeCapturedFrame() returns false.
    virtual void captureNextFrame() {}
    // Hands over the captured frame (opaque RGBA, rows from the top) once; false if none.
    virtual bool takeCapturedFrame(Image&) { return false; }
    // Reads the kept frame as the window shows it now (opaque RGBA, rows from the top);
    // false for a backend that keeps no pixels.
    virtual bool readKeptFrame(Image&) { return false; }
};

}  // namespace eng
