#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace eng {

// The process's Java VM as the engine uses it: the VM handed over when the library is
// loaded, a JNIEnv for the calling thread, class and static method look-ups, and strings
// converted both ways with real UTF-8 (not the VM's modified UTF-8).
//
// Classes are looked up through the class loader captured at load time: a thread the VM
// did not start (the game's main thread on a phone) sees only the system classes through
// FindClass. Every failed look-up or conversion clears the Java exception it raised, so
// callers never leave one pending. Without a VM (the desktop) every look-up fails.
//
// NOTE: the VM and the loader are set before any look-up runs (at load time, or by tests
// between calls); look-ups themselves may come from any thread.
class JniHelper {
public:
    // For JNI_OnLoad: keeps `vm` and the class loader of `anchorClass` (a slash path such
    // as "com/example/app/Bridge", a class of the app). If the anchor is not found, one
    // log line says so and look-ups fall back to FindClass.
    static void onLoad(JavaVM* vm, const char* anchorClass);
    // nullptr forgets the VM (and the class loader).
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The loader for class look-ups (a global reference is kept); nullptr means FindClass.
    static void setClassLoader(jobject loader);
    // A new local reference to the loader, or nullptr.
    static jobject getClassLoader(JNIEnv* env);

    // The calling thread's JNIEnv; a thread not yet known to the VM is attached and is
    // detached again when it exits. nullptr without a VM or when attaching fails.
    static JNIEnv* getEnv();

    // `classPath` is slash-separated ("java/lang/String"). Returns a local reference, or
    // nullptr when the class is missing.
    static jclass findClass(JNIEnv* env, const char* classPath);
    static jmethodID getStaticMethod(JNIEnv* env, jclass cls, const char* name, const char* signature);

    // A new local Java string (nullptr if the VM could not make it).
    static jstring toJava(JNIEnv* env, std::string_view utf8);
    // The string as UTF-8; "" for a null reference or a failed read.
    static std::string toUtf8(JNIEnv* env, jstring text);

    // Clears a pending exception; true if there was one.
    static bool clearException(JNIEnv* env);
};

}  // namespace eng
