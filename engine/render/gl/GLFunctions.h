#pragma once

// The GL entry points the renderer uses. GL 1.1 functions are linked directly (every GL
// and GLES library exports them); the GL 2.0 / GLES 2.0 ones are looked up at run time,
// which is the only portable way on desktop GL.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#if defined(__ANDROID__)
#include <GLES2/gl2.h>
#else
#include <GL/gl.h>
#include <GL/glext.h>
#endif

namespace eng {

using GLProcLoader = void* (*)(const char* name);

#define ENG_GL2_FUNCTIONS(X)                                                                    \
    X(glCreateShader) X(glShaderSource) X(glCompileShader) X(glGetShaderiv) X(glGetShaderInfoLog) \
    X(glDeleteShader) X(glCreateProgram) X(glAttachShader) X(glBindAttribLocation)             \
    X(glLinkProgram) X(glGetProgramiv) X(glGetProgramInfoLog) X(glDeleteProgram) X(glUseProgram) \
    X(glGetUniformLocation) X(glUniform1i) X(glUniform1f) X(glUniform4f) X(glGenBuffers) X(glBindBuffer)       \
    X(glBufferData) X(glDeleteBuffers) X(glEnableVertexAttribArray) X(glVertexAttribPointer)    \
    X(glActiveTexture) X(glBlendFuncSeparate)

// One table per context. Members are named after the GL functions they hold.
struct GLFunctions {
#define ENG_GL_DECLARE(name) decltype(&::name) name = nullptr;
    ENG_GL2_FUNCTIONS(ENG_GL_DECLARE)
#undef ENG_GL_DECLARE

    // False (and one log line naming the first missing function) when one is absent.
    bool load(GLProcLoader loader);
};

}  // namespace eng
