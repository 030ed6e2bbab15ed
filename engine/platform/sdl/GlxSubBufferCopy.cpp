/*
 * Finds Mesa's sub-buffer copy at run time and uses it to show parts of the back buffer. find
 * gives up with null at the first condition that fails: the video driver, the entry points, a
 * current GLX context, then the extension string. The object keeps the display and drawable that
 * were current in find, so it serves that window only, and copy needs no further look-up.
 */
#include "engine/platform/sdl/GlxSubBufferCopy.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace eng {

namespace {

// GLX's own values; its header is not needed for four calls.
constexpr int kGlxScreen = 0x800C;

using GetCurrentDisplay = void* (*)();
using GetCurrentDrawable = unsigned long (*)();
using GetCurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsString = const char* (*)(void* display, int screen);

template <typename Function>
Function lookUp(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// A whole word of a space-separated list.
bool listHas(const char* list, const char* word) {
    // A hit inside a longer name is skipped and the search goes on: for "GLX_foo" in "GLX_foo_ext
    // GLX_foo" the hit at 0 is followed by '_', and the one at 12 ends the list and counts. A null
    // list gives false.
    const size_t length = std::strlen(word);
    for (const char* at = list; at && (at = std::strstr(at, word)) != nullptr; at += length) {
        const bool starts = at == list || at[-1] == ' ';
        if (starts && (at[length] == ' ' || at[length] == '\0')) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<GlxSubBufferCopy> GlxSubBufferCopy::find() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
    auto currentContext = lookUp<GetCurrentContext>("glXGetCurrentContext");
    auto currentDisplay = lookUp<GetCurrentDisplay>("glXGetCurrentDisplay");
    auto currentDrawable = lookUp<GetCurrentDrawable>("glXGetCurrentDrawable");
    auto queryContext = lookUp<QueryContext>("glXQueryContext");
    auto extensions = lookUp<QueryExtensionsString>("glXQueryExtensionsString");
    auto copy = lookUp<CopySubBuffer>("glXCopySubBufferMESA");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions || !copy)
        return nullptr;
    // SDL may have made an EGL context on X11; then there is no current GLX context.
    void* context = currentContext();
    void* display = currentDisplay();
    const unsigned long drawable = currentDrawable();
    int screen = 0;
    // The checks run left to right, so glXQueryContext is reached only with a context and a
    // display; it returns 0 on success.
    if (!context || !display || drawable == 0 || queryContext(display, context, kGlxScreen, &screen) != 0)
        return nullptr;
    // A function pointer alone proves little, as GLX may return one for a function the display
    // does not support.
    if (!listHas(extensions(display, screen), "GLX_MESA_copy_sub_buffer")) return nullptr;
    return std::unique_ptr<GlxSubBufferCopy>(new GlxSubBufferCopy(display, drawable, copy));
}

void GlxSubBufferCopy::copy(const PixelRect& box) const {
    // An empty box is dropped before it reaches the driver.
    if (box.area() > 0) _copy(_display, _drawable, box.x, box.y, box.width, box.height);
}

}  // namespace eng
