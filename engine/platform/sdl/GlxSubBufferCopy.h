#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace eng {

// Shows rectangles of a window's back buffer without swapping it, where the window's GL
// context is GLX with the GLX_MESA_copy_sub_buffer extension (Mesa's software GLX has it).
// The back buffer is never swapped, so it keeps the last frame, and a partial frame
// reaches the window as its changed rectangles only. The GLX functions are looked up
// through SDL, so nothing is linked against GLX.
class GlxSubBufferCopy {
public:
    // Null unless SDL's video driver is X11, its context (current now) is a GLX one and the
    // extension is there.
    static std::unique_ptr<GlxSubBufferCopy> find();

    // Copies `box` (pixels, origin bottom left) of the current drawable's back buffer to the
    // window; flushes the GL first, as the extension does.
    void copy(const PixelRect& box) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    GlxSubBufferCopy(void* display, unsigned long drawable, CopySubBuffer copy)
        : _display(display), _drawable(drawable), _copy(copy) {}

    void* _display;
    unsigned long _drawable;
    CopySubBuffer _copy;
};

}  // namespace eng
