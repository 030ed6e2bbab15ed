#include <string>

#include "engine/base/Log.h"
#include "engine/platform/jni/JavaCall.h"
#include "engine/platform/jni/JavaSignature.h"

namespace eng {

// A browser page has no Java host: every host call is a quiet no-op that answers false, 0
// or "", as a host that did nothing would. One log line says so, at the first call.
// Misuse is still caught here.
std::optional<JavaValue> JavaCall::callStatic(const char* classPath, const char* method, const char* signature,
                                              std::initializer_list<JavaArg> args) {
    JavaSignature::forCall(signature, args);
    static bool logged = false;
    if (!logged) {
        logged = true;
        log("host: a browser page has no host app; host calls do nothing (the first: %s.%s)", classPath, method);
    }
    return JavaValue{};
}

}  // namespace eng
