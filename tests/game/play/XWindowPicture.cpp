/*
 * Reads back the picture an SDL window shows on an X server, opaque and with rows from the top.
 * find() keeps the display, window and view that read() relies on, so read() may be called only
 * after find() has returned true.
 */
#include "tests/game/play/XWindowPicture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdint>

#include "engine/platform/sdl/SdlView.h"

namespace sftest {

bool XWindowPicture::find(eng::GLView* view) {
    auto* sdlView = dynamic_cast<eng::SdlView*>(view);
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the structure, so it must be set before the query
    // below.
    SDL_VERSION(&info.version);
    if (!sdlView || !SDL_GetWindowWMInfo(sdlView->getWindow(), &info) || info.subsystem != SDL_SYSWM_X11) return false;
    _display = info.info.x11.display;
    _window = info.info.x11.window;
    _view = sdlView;
    return true;
}

eng::Image XWindowPicture::read() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_view->getWindow(), &width, &height);
    eng::Image picture = eng::Image::blank(width, height);
    XImage* image = XGetImage(static_cast<Display*>(_display), _window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return picture;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            uint8_t* into = picture.pixel(x, y);
            // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest byte: 0x112233
            // becomes 0x11, 0x22, 0x33.
            into[0] = static_cast<uint8_t>(pixel >> 16);
            into[1] = static_cast<uint8_t>(pixel >> 8);
            into[2] = static_cast<uint8_t>(pixel);
            into[3] = 255;
        }
    XDestroyImage(image);
    return picture;
}

}  // namespace sftest
