#pragma once

// The GL entry points the renderer uses. GL 1.1 functions are linked directly (every GL
// and GLES library exports them); the GL 2.0 / GLES 2.0 ones are looked up at run time,
// which is the only portable way on desktop GL.
#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)
#include <GLES2/gl2.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace eng {

using GLProcLoader = void* (*)(const char* name);

#define ENG_GL2_FUNCTIONS(X) \
    X(glCreateShader, PFNGLCREATESHADERPROC) \
    X(glShaderSource, PFNGLSHADERSOURCEPROC) \
    X(glCompileShader, PFNGLCOMPILESHADERPROC) \
    X(glGetShaderiv, PFNGLGETSHADERIVPROC) \
    X(glGetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC) \
    X(glDeleteShader, PFNGLDELETESHADERPROC) \
    X(glCreateProgram, PFNGLCREATEPROGRAMPROC) \
    X(glAttachShader, PFNGLATTACHSHADERPROC) \
    X(glBindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC) \
    X(glLinkProgram, PFNGLLINKPROGRAMPROC) \
    X(glGetProgramiv, PFNGLGETPROGRAMIVPROC) \
    X(glGetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC) \
    X(glDeleteProgram, PFNGLDELETEPROGRAMPROC) \
    X(glUseProgram, PFNGLUSEPROGRAMPROC) \
    X(glGetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC) \
    X(glUniform1i, PFNGLUNIFORM1IPROC) \
    X(glUniform1f, PFNGLUNIFORM1FPROC) \
    X(glUniform4f, PFNGLUNIFORM4FPROC) \
    X(glGenBuffers, PFNGLGENBUFFERSPROC) \
    X(glBindBuffer, PFNGLBINDBUFFERPROC) \
    X(glBufferData, PFNGLBUFFERDATAPROC) \
    X(glDeleteBuffers, PFNGLDELETEBUFFERSPROC) \
    X(glEnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(glVertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC) \
    X(glActiveTexture, PFNGLACTIVETEXTUREPROC) \
    X(glBlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC)

// Framebuffer objects: GLES 2.0 core, desktop GL 3.0 or ARB_framebuffer_object. Optional:
// without them the renderer draws every frame whole, straight into the window.
#define ENG_GL_FRAMEBUFFER_FUNCTIONS(X) \
    X(glGenFramebuffers, PFNGLGENFRAMEBUFFERSPROC) \
    X(glBindFramebuffer, PFNGLBINDFRAMEBUFFERPROC) \
    X(glFramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC) \
    X(glCheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC) \
    X(glDeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC) \
    X(glGenRenderbuffers, PFNGLGENRENDERBUFFERSPROC) \
    X(glBindRenderbuffer, PFNGLBINDRENDERBUFFERPROC) \
    X(glRenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC) \
    X(glFramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC) \
    X(glDeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)

// Desktop GL 3.0 / ARB_framebuffer_object: copies the kept frame to the window as a plain
// copy. Optional; without it the copy is drawn as one quad.
using ENG_PFNGLBLITFRAMEBUFFERPROC = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                                              GLenum);

// One table per context. Members are named after the GL functions they hold.
struct GLFunctions {
#define ENG_GL_DECLARE(name, type) type name = nullptr;
    ENG_GL2_FUNCTIONS(ENG_GL_DECLARE)
    ENG_GL_FRAMEBUFFER_FUNCTIONS(ENG_GL_DECLARE)
#undef ENG_GL_DECLARE
    bool hasFramebuffers = false;
    ENG_PFNGLBLITFRAMEBUFFERPROC glBlitFramebuffer = nullptr;

    // False (and one log line naming the first missing function) when one is absent.
    bool load(GLProcLoader loader);
};

// A new 2D texture, bound, clamped at its edges, with this filter for both directions;
// its pixels are still to be given.
GLuint createTexture(GLint filter);

}  // namespace eng
