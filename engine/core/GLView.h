#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Letterbox.h"

namespace eng {

// How the design size maps to the frame. EXACT_FIT fills a frame of the design's shape; a
// window of another shape shows the design size letterboxed (Letterbox), never stretched.
enum class ResolutionPolicy { EXACT_FIT };

// GL context attributes the application asks for before its view is created.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The view: the frame (window) the game is shown in and the design resolution mapped onto
// it. The base class is the headless view; the desktop subclass owns a real window.
class GLView : public Ref {
public:
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getTitle() const { return _title; }
    void setTitle(const std::string& title) { _title = title; }
    virtual void setFrameZoomFactor(float zoom);
    float getFrameZoomFactor() const { return _zoom; }
    // The frame in pixels: the design size times the zoom.
    Size getFrameSize() const;
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    // Frame pixel (origin top left, y down) to design point (origin bottom left, y up).
    Vec2 frameToDesign(float px, float py) const;
    // Where the design size sits in a window of `width` x `height`.
    Letterbox letterboxIn(int width, int height) const { return Letterbox(_designSize, width, height); }
    // The colour of the bands beside or above and below the game in a window of another shape.
    virtual void setBandColor(const Color3B& color) { _bandColor = color; }
    const Color3B& getBandColor() const { return _bandColor; }

    virtual bool isOpen() const { return true; }
    virtual void swapBuffers() {}

protected:
    std::string _title;
    float _zoom = 1;
    Size _designSize{640, 1136};
    Color3B _bandColor{0, 0, 0};
};

}  // namespace eng
