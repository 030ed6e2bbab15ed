/*
 * Parses a JNI method signature into parameter types and a result type, and checks call arguments
 * against them. parse walks the text with one position that readType advances, and accepts it only
 * when it is consumed to the end. forCall joins parse and fits, and still returns nullopt when
 * execution goes on after the assert.
 */
#include "engine/platform/jni/JavaSignature.h"

#include <string>

#include "engine/base/Assert.h"

namespace eng {

namespace {
constexpr std::string_view STRING_TYPE = "Ljava/lang/String;";

// Reads the type at `pos` and moves past it.
std::optional<JavaSignature::Type> readType(std::string_view signature, size_t& pos) {
    if (pos >= signature.size()) return std::nullopt;
    char code = signature[pos++];
    if (code == 'V') return JavaSignature::Type::VOID;
    if (code == 'Z') return JavaSignature::Type::BOOLEAN;
    if (code == 'I') return JavaSignature::Type::INT;
    if (code == 'L' && signature.substr(pos - 1, STRING_TYPE.size()) == STRING_TYPE) {
        // The letter L is already consumed, so 17 of the 18 characters remain to be skipped.
        pos += STRING_TYPE.size() - 1;
        return JavaSignature::Type::STRING;
    }
    return std::nullopt;
}
}  // namespace

std::optional<JavaSignature> JavaSignature::parse(std::string_view signature) {
    if (signature.empty() || signature[0] != '(') return std::nullopt;
    JavaSignature shape;
    size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        std::optional<Type> type = readType(signature, pos);
        // An unreadable type fails here too, because an empty optional equals neither value.
        if (type != Type::INT && type != Type::STRING) return std::nullopt;
        shape._params.push_back(*type);
    }
    // Steps over the ')'. For "(I" the loop stops at the end of the text instead, pos becomes 3
    // and readType returns nullopt.
    ++pos;
    std::optional<Type> result = readType(signature, pos);
    // Trailing text is refused: "()VI" leaves pos at 3 of 4.
    if (!result || pos != signature.size()) return std::nullopt;
    shape._result = *result;
    return shape;
}

std::optional<JavaSignature> JavaSignature::forCall(const char* signature, std::initializer_list<JavaArg> args) {
    std::optional<JavaSignature> shape = parse(signature);
    bool fits = shape && shape->fits(args);
    ENG_ASSERT(fits, std::string("Java call arguments do not fit the signature ") + signature);
    if (!fits) return std::nullopt;
    return shape;
}

bool JavaSignature::fits(std::initializer_list<JavaArg> args) const {
    if (_params.size() != args.size()) return false;
    size_t i = 0;
    for (const JavaArg& arg : args) {
        bool isInt = std::holds_alternative<int>(arg);
        if (isInt != (_params[i++] == Type::INT)) return false;
    }
    return true;
}

}  // namespace eng
