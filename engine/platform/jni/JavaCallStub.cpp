#include "engine/platform/jni/JavaCall.h"

#include "engine/platform/jni/JavaSignature.h"

namespace eng {

// Built without a JDK: there is no Java host to reach. Misuse is still caught here.
std::optional<JavaValue> JavaCall::callStatic(const char*, const char*, const char* signature,
                                              std::initializer_list<JavaArg> args) {
    JavaSignature::forCall(signature, args);
    return std::nullopt;
}

}  // namespace eng
