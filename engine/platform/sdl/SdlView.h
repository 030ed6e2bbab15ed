#pragma once

#include <memory>
#include <string>

#include "engine/core/GLView.h"

struct SDL_Window;

namespace eng {

class GLRenderer;
class GlxSubBufferCopy;

// The desktop view: an SDL window with a GL context (attributes from
// GLView::getGLContextAttrs(); desktop GL 2.1, GLES 2.0 on Android) and the GL renderer,
// which it installs on the Director for as long as it lives. The window is created hidden
// at the design size times the frame zoom and follows later changes of either; the
// platform shows it once the application has launched; the player may resize it. The
// design resolution keeps its shape in the drawable, letterboxed (Letterbox), with bands
// of the band colour beside it. swapBuffers() runs only after a drawn frame (the
// Director skips both when nothing changed). Where GLX can show rectangles of the back
// buffer (GlxSubBufferCopy), the renderer draws into the window and shows what it drew
// itself, and the view never swaps; SUGARFALL_KEPT_FRAME=1 in the environment keeps the
// copy of the whole kept frame instead, for measurements.
class SdlView : public GLView {
public:
    // Null (and a log line) when the window or its GL context cannot be made.
    static SdlView* create(const std::string& title);
    ~SdlView() override;

    void setFrameZoomFactor(float zoom) override;
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy) override;
    void setBandColor(const Color3B& color) override;
    // Gives the window another size, as a player dragging its edge does (pictures of other
    // shapes); the drawable follows.
    void resizeWindow(const Size& size);
    bool isOpen() const override { return _window != nullptr; }
    void swapBuffers() override;

    void show();
    // The drawable changed size (the window manager resized the window): draw onto all of it.
    void updateViewport();
    SDL_Window* getWindow() const { return _window; }
    unsigned int getWindowId() const;
    // Window coordinates (points, y down) to design coordinates, through the letterbox of
    // the window's present size.
    Vec2 windowToDesign(int x, int y) const;
    // Whether a window point (points, y down) is on the game, not on a band.
    bool isOnGame(int x, int y) const;
    unsigned long long getSwapCount() const { return _swaps; }

    SdlView() = default;

private:
    bool initWithTitle(const std::string& title);
    bool createContext();
    void presentWithoutSwaps();
    void resizeToFrame();
    Letterbox windowLetterbox() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    GLRenderer* _renderer = nullptr;
    std::unique_ptr<GlxSubBufferCopy> _subBufferCopy;
    unsigned long long _swaps = 0;
};

}  // namespace eng
