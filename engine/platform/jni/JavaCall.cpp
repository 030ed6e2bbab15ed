/*
 * Runs a static Java method and hands its result back as plain C++ data. callStatic checks the
 * arguments against the signature, gets the thread's JNIEnv and opens a local reference frame;
 * lookUpAndCall then finds the class and method and converts the arguments, and callMethod makes
 * the call. A failure at any of these steps ends as nullopt, and once the frame is pushed it is
 * popped on success and failure alike.
 */
#include "engine/platform/jni/JavaCall.h"

#include <vector>

#include "engine/platform/jni/JavaSignature.h"
#include "engine/platform/jni/JniHelper.h"

namespace eng {

namespace {
using Type = JavaSignature::Type;

// The strings are local references of the caller's local frame.
bool toJavaValues(JNIEnv* env, std::initializer_list<JavaArg> args, std::vector<jvalue>& values) {
    for (const JavaArg& arg : args) {
        jvalue value{};
        if (const int* number = std::get_if<int>(&arg)) {
            value.i = *number;
        } else {
            value.l = JniHelper::toJava(env, std::get<std::string_view>(arg));
            // Giving up here keeps a failed conversion from reaching Java as a null string.
            if (!value.l) return false;
        }
        values.push_back(value);
    }
    return true;
}

std::optional<JavaValue> callMethod(JNIEnv* env, jclass cls, jmethodID id, Type result, const jvalue* args) {
    JavaValue value;
    jobject text = nullptr;
    switch (result) {
        case Type::VOID: env->CallStaticVoidMethodA(cls, id, args); break;
        case Type::BOOLEAN: value.boolean = env->CallStaticBooleanMethodA(cls, id, args) == JNI_TRUE; break;
        case Type::INT: value.integer = env->CallStaticIntMethodA(cls, id, args); break;
        case Type::STRING: text = env->CallStaticObjectMethodA(cls, id, args); break;
    }
    // Checked before the result is used: after a throw the returned value means nothing, and JNI
    // forbids most calls while an exception is pending.
    if (JniHelper::clearException(env)) return std::nullopt;
    if (text) value.string = JniHelper::toUtf8(env, static_cast<jstring>(text));
    return value;
}

std::optional<JavaValue> lookUpAndCall(JNIEnv* env, const char* classPath, const char* method, const char* signature,
                                       Type result, std::initializer_list<JavaArg> args) {
    jclass cls = JniHelper::findClass(env, classPath);
    if (!cls) return std::nullopt;
    jmethodID id = JniHelper::getStaticMethod(env, cls, method, signature);
    std::vector<jvalue> values;
    if (!id || !toJavaValues(env, args, values)) return std::nullopt;
    return callMethod(env, cls, id, result, values.data());
}
}  // namespace

std::optional<JavaValue> JavaCall::callStatic(const char* classPath, const char* method, const char* signature,
                                              std::initializer_list<JavaArg> args) {
    std::optional<JavaSignature> shape = JavaSignature::forCall(signature, args);
    if (!shape) return std::nullopt;
    JNIEnv* env = JniHelper::getEnv();
    // A thread with no Java frame below it never frees local references by itself.
    if (!env || env->PushLocalFrame(static_cast<jint>(args.size()) + 8) != JNI_OK) {
        // A failed push leaves an OutOfMemoryError pending and no frame to pop.
        if (env) JniHelper::clearException(env);
        return std::nullopt;
    }
    std::optional<JavaValue> value = lookUpAndCall(env, classPath, method, signature, shape->result(), args);
    // Frees the local references made since the push; the value holds its string as a copy, so it
    // outlives the frame.
    env->PopLocalFrame(nullptr);
    return value;
}

}  // namespace eng
