#pragma once

#include "engine/core/GLView.h"
#include "engine/render/Image.h"

namespace eng {
class SdlView;
}

namespace sftest {

// What a view's window shows, read from the X server (X's own headers stay in the .cpp:
// their macros clash with the test framework's names).
class XWindowPicture {
public:
    // False unless the view is an SDL window on X11.
    bool find(eng::GLView* view);
    // The window's drawable, opaque RGBA, rows from the top.
    eng::Image read() const;

private:
    void* _display = nullptr;
    unsigned long _window = 0;
    eng::SdlView* _view = nullptr;
};

}  // namespace sftest
