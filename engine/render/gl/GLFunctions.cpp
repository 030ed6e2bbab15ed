/*
 * Fills the table of GL functions through the platform's loader and sets up new textures. load()
 * has to succeed before the GL 2 members are called, and the framebuffer members also need
 * hasFramebuffers.
 */
#include "engine/render/gl/GLFunctions.h"

#include "engine/base/Log.h"

namespace eng {

bool GLFunctions::load(GLProcLoader loader) {
    const char* missing = nullptr;
    const char* noFramebuffer = nullptr;
    // The macro reports through this pointer, so once it is redirected, a missing framebuffer
    // function only clears hasFramebuffers and does not fail the load.
    const char** firstMissing = &missing;
#define ENG_GL_LOAD(name, type)                   \
    name = reinterpret_cast<type>(loader(#name)); \
    if (!name && !*firstMissing) *firstMissing = #name;
    ENG_GL2_FUNCTIONS(ENG_GL_LOAD)
    firstMissing = &noFramebuffer;
    ENG_GL_FRAMEBUFFER_FUNCTIONS(ENG_GL_LOAD)
#undef ENG_GL_LOAD
    if (missing) log("GLRenderer: the GL driver lacks %s", missing);
    hasFramebuffers = noFramebuffer == nullptr;
    glBlitFramebuffer = reinterpret_cast<ENG_PFNGLBLITFRAMEBUFFERPROC>(loader("glBlitFramebuffer"));
    return missing == nullptr;
}

GLuint createTexture(GLint filter) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // GL's default minifying filter expects mipmaps, and a texture with just one level would be
    // incomplete under it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return handle;
}

}  // namespace eng
