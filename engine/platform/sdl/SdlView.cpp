#include "engine/platform/sdl/SdlView.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/sdl/GlxSubBufferCopy.h"
#include "engine/render/gl/GLRenderer.h"

namespace eng {

namespace {

void* procAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

void setContextAttributes() {
    GLContextAttrs attrs = GLView::getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
#if defined(__ANDROID__)
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
#endif
}

int pixels(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// The player may give the desktop window any shape; the game keeps its own inside it. A
// browser's canvas is shaped by its page: SDL follows the canvas's size on the page (a
// resizable window over a canvas sized by CSS) and draws it at that size times the
// screen's pixel ratio (page.js caps the ratio).
#ifdef __EMSCRIPTEN__
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
#endif

}  // namespace

SdlView* SdlView::create(const std::string& title) { return createWith(&SdlView::initWithTitle, title); }

bool SdlView::initWithTitle(const std::string& title) {
    _title = title;
    setContextAttributes();
    Size frame = getFrameSize();
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels(frame.width),
                               pixels(frame.height), kWindowFlags);
    if (!_window) {
        log("SdlView: cannot open a window: %s", SDL_GetError());
        return false;
    }
    return createContext();
}

bool SdlView::createContext() {
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        log("SdlView: cannot create a GL context: %s", SDL_GetError());
        return false;
    }
    // Frames are paced by the platform's clock, and a skipped frame has no swap to wait on.
    // In a browser the page's animation frame paces them; a swap interval of 0 there would
    // turn the loop into zero-delay timers.
#ifndef __EMSCRIPTEN__
    SDL_GL_SetSwapInterval(0);
#endif
    std::unique_ptr<GLRenderer> renderer = GLRenderer::create(procAddress);
    if (!renderer) return false;
    _renderer = renderer.get();
    _renderer->setBandColor(_bandColor);
    Director::getInstance()->setRenderer(std::move(renderer));
    presentWithoutSwaps();
    resizeToFrame();
    return true;
}

void SdlView::presentWithoutSwaps() {
    const char* keep = std::getenv("SUGARFALL_KEPT_FRAME");
    if (keep && *keep) return;
    _subBufferCopy = GlxSubBufferCopy::find();
    if (!_subBufferCopy) return;
    log("SdlView: drawing into the window and showing the changed rectangles (GLX_MESA_copy_sub_buffer)");
    GlxSubBufferCopy* copy = _subBufferCopy.get();
    _renderer->setWindowPresenter([copy](const PixelRect& box) { copy->copy(box); });
}

SdlView::~SdlView() {
    if (_context) {
        SDL_GL_MakeCurrent(_window, _context);
        Director* director = Director::getInstance();
        if (_renderer && &director->getRenderer() == _renderer) director->setRenderer(nullptr);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
}

void SdlView::setFrameZoomFactor(float zoom) {
    GLView::setFrameZoomFactor(zoom);
    resizeToFrame();
}

void SdlView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    GLView::setDesignResolutionSize(width, height, policy);
    resizeToFrame();
}

void SdlView::setBandColor(const Color3B& color) {
    GLView::setBandColor(color);
    if (_renderer) _renderer->setBandColor(color);
    Director::getInstance()->setNeedsRedraw();
}

void SdlView::resizeToFrame() {
    resizeWindow(getFrameSize());
}

void SdlView::resizeWindow(const Size& size) {
    if (!_window) return;
#ifdef __EMSCRIPTEN__
    // The page gives the canvas its size; a size set here would undo the page's.
    (void)size;
#else
    SDL_SetWindowSize(_window, pixels(size.width), pixels(size.height));
    // The window was centred for the size it was made with; until it is shown, it is
    // centred again for the size it really opens at (zoomed, or with a new design size).
    if (SDL_GetWindowFlags(_window) & SDL_WINDOW_HIDDEN)
        SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
#endif
    updateViewport();
}

void SdlView::updateViewport() {
    if (!_window) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    // A back buffer that is never swapped keeps the size it was made with: one swap makes
    // the driver fit it to the window again (the next frame is drawn whole anyway).
    if (_subBufferCopy) SDL_GL_SwapWindow(_window);
    if (_renderer) _renderer->setViewportSize(width, height);
    Director::getInstance()->setNeedsRedraw();
}

void SdlView::show() {
    if (_window) SDL_ShowWindow(_window);
    Director::getInstance()->setNeedsRedraw();
}

// The first frame shown says when it happened, on the wall clock, so that the time from starting
// the program to its first frame can be measured from outside (bench/measure_window.sh).
void SdlView::swapBuffers() {
    if (!_window) return;
    if (!_subBufferCopy) SDL_GL_SwapWindow(_window);
    if (_swaps++ == 0) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        log("SdlView: first frame shown at %lld.%06ld (Unix time)", static_cast<long long>(now.tv_sec),
            now.tv_nsec / 1000);
    }
}

unsigned int SdlView::getWindowId() const { return _window ? SDL_GetWindowID(_window) : 0; }

// Mouse positions come in the window's points, which on a high-density screen are fewer
// than its pixels; the game sits in them as it sits in the pixels.
Letterbox SdlView::windowLetterbox() const {
    int width = 0;
    int height = 0;
    if (_window) SDL_GetWindowSize(_window, &width, &height);
    if (width <= 0 || height <= 0) {
        const Size frame = getFrameSize();
        return letterboxIn(pixels(frame.width), pixels(frame.height));
    }
    return letterboxIn(width, height);
}

Vec2 SdlView::windowToDesign(int x, int y) const {
    return windowLetterbox().toDesign(static_cast<float>(x), static_cast<float>(y));
}

bool SdlView::isOnGame(int x, int y) const {
    return windowLetterbox().contains(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace eng
