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
    return missing == nullptr;
}

}  // namespace eng
