#pragma once

#include <string>

#include "engine/render/gl/GLFunctions.h"

namespace eng {

// The quad shader: position (design units), texture coordinate and colour per vertex,
// one texture, a projection from design space to clip space. Written once for desktop
// GL 2.1 (GLSL 1.20) and GLES 2.0 (GLSL ES 1.00); only the prelude differs. With the
// alpha test on, fragments whose alpha is not above the threshold are discarded (the
// stencil mask pass); the plain variant has no discard, which keeps early depth/stencil
// paths open on GPUs that care. The colour variant draws the vertex colour and reads no
// texture: plain coloured quads (the dimming under a popup, the fade, colour layers) cost
// a software rasteriser about half as much that way.
class GLProgram {
public:
    enum Attribute { POSITION = 0, TEX_COORD = 1, COLOR = 2 };
    enum class Variant { TEXTURED, ALPHA_TEST, COLOUR };

    // False (and one log line with the compiler's message) when it does not build.
    bool build(const GLFunctions& gl, bool gles, Variant variant);
    void destroy(const GLFunctions& gl);

    void use(const GLFunctions& gl) const;
    // Maps (0, 0)-(size) to the full viewport, y up.
    void setDesignSize(const GLFunctions& gl, float width, float height) const;
    void setAlphaThreshold(const GLFunctions& gl, float threshold) const;

private:
    GLuint compile(const GLFunctions& gl, GLenum kind, const std::string& source) const;
    bool link(const GLFunctions& gl, GLuint vertex, GLuint fragment);

    GLuint _program = 0;
    GLint _projection = -1;
    GLint _threshold = -1;
};

}  // namespace eng
