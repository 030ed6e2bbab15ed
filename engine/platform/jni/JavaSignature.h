#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/jni/JavaCall.h"

namespace eng {

// A JNI method signature of the shape JavaCall can make: parameters I and
// Ljava/lang/String;, result V, Z, I or Ljava/lang/String;.
class JavaSignature {
public:
    enum class Type { VOID, BOOLEAN, INT, STRING };

    // nullopt for a signature of any other shape.
    static std::optional<JavaSignature> parse(std::string_view signature);
    // parse() plus fits(); a signature or arguments that do not fit trip an assert, since
    // both come from the game's code.
    static std::optional<JavaSignature> forCall(const char* signature, std::initializer_list<JavaArg> args);

    bool fits(std::initializer_list<JavaArg> args) const;
    Type result() const { return _result; }

private:
    std::vector<Type> _params;
    Type _result = Type::VOID;
};

}  // namespace eng
