#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// One argument of a static Java call: a Java int, or a string given as UTF-8.
using JavaArg = std::variant<int, std::string_view>;

// What a call returned; the member that counts follows the signature's return type.
struct JavaValue {
    bool boolean = false;
    int integer = 0;
    std::string string;
};

// Static Java methods called from any thread, without JNI types: the engine's JNI support
// where a JDK was there at build time, a stub that fails every call where not.
class JavaCall {
public:
    // Calls the static method `method` of the class `classPath` ("com/example/Host") with
    // the JNI `signature`. Parameters may be I and Ljava/lang/String;, the result V, Z, I or
    // Ljava/lang/String; (a null string reads as ""). `args` must match the parameters
    // (a mismatch is a programming error). Returns nullopt when there is no VM, the class
    // or method is missing, or the method threw; no Java exception stays pending.
    static std::optional<JavaValue> callStatic(const char* classPath, const char* method, const char* signature,
                                               std::initializer_list<JavaArg> args = {});
};

}  // namespace eng
