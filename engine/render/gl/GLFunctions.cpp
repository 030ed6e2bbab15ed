#include "engine/render/gl/GLFunctions.h"

#include "engine/base/Log.h"

namespace eng {

bool GLFunctions::load(GLProcLoader loader) {
    const char* missing = nullptr;
#define ENG_GL_LOAD(name, type)                   \
    name = reinterpret_cast<type>(loader(#name)); \
    if (!name && !missing) missing = #name;
    ENG_GL2_FUNCTIONS(ENG_GL_LOAD)
#undef ENG_GL_LOAD
    if (missing) log("GLRenderer: the GL driver lacks %s", missing);
    const char* noFramebuffer = nullptr;
#define ENG_GL_LOAD_OPTIONAL(name, type)          \
    name = reinterpret_cast<type>(loader(#name)); \
    if (!name && !noFramebuffer) noFramebuffer = #name;
    ENG_GL_FRAMEBUFFER_FUNCTIONS(ENG_GL_LOAD_OPTIONAL)
#undef ENG_GL_LOAD_OPTIONAL
    hasFramebuffers = noFramebuffer == nullptr;
    glBlitFramebuffer = reinterpret_cast<ENG_PFNGLBLITFRAMEBUFFERPROC>(loader("glBlitFramebuffer"));
    return missing == nullptr;
}

}  // namespace eng
