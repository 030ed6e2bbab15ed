#pragma once

#include "engine/render/gl/GLFunctions.h"

namespace eng {

// The frame the renderer draws into and keeps between frames: a framebuffer object with a
// colour texture and an 8-bit stencil, the drawable's size. A partial frame redraws some
// rectangles of it; every frame then copies it to the window, whose own buffers are
// undefined after a swap.
class GLKeptFrame {
public:
    // False when the driver has no framebuffer objects or refuses this one; the renderer
    // then draws into the window.
    bool resize(const GLFunctions& gl, int width, int height);
    void destroy(const GLFunctions& gl);
    bool exists() const { return _framebuffer != 0; }
    int width() const { return _width; }
    int height() const { return _height; }
    GLuint framebuffer() const { return _framebuffer; }
    GLuint texture() const { return _texture; }

private:
    bool attachStencil(const GLFunctions& gl, GLenum format, bool depthToo);

    GLuint _framebuffer = 0;
    GLuint _texture = 0;
    GLuint _stencil = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace eng
