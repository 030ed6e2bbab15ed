/*
 * Keeps the process's VM and an optional class loader, and builds thread attachment, class look-up
 * and string conversion on them. onLoad stores the VM first, because getEnv needs it, and then
 * captures the anchor class's loader. From then on findClass asks that loader, or FindClass when
 * there is none. The VM pointer is atomic and the loader sits behind a mutex, so threads can share
 * both, while each thread's attachment is tracked in a thread-local object.
 */
#include "engine/platform/jni/JniHelper.h"

#include <atomic>
#include <climits>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/platform/jni/Utf16.h"

namespace eng {

namespace {
constexpr jint ENV_VERSION = JNI_VERSION_1_6;

std::atomic<JavaVM*> javaVm{nullptr};

// The two fields are replaced together under the mutex, so a reader never pairs a loader with a
// missing method ID.
struct Loader {
    std::mutex mutex;
    jobject loader = nullptr;  // global reference
    jmethodID loadClass = nullptr;
};

Loader& loaderState() {
    static Loader state;
    return state;
}

// A thread the engine attached is detached when it exits; the VM would otherwise keep a
// Java thread for it forever (and a phone's VM aborts when an attached thread ends).
struct ThreadDetacher {
    // Set only by getEnv after it attached the thread itself; it stays null on a thread the VM
    // already knew, which must not be detached here.
    JavaVM* attachedTo = nullptr;
    ~ThreadDetacher() {
        if (attachedTo) attachedTo->DetachCurrentThread();
    }
};
thread_local ThreadDetacher threadDetacher;

// Android's jni.h takes a JNIEnv** here, OpenJDK's a void**.
jint attachCurrentThread(JavaVM* vm, JNIEnv** env) {
#ifdef __ANDROID__
    return vm->AttachCurrentThread(env, nullptr);
#else
    return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

// ClassLoader.loadClass wants dots where FindClass wants slashes: "java/lang/String" becomes
// "java.lang.String".
jstring newDottedName(JNIEnv* env, const char* classPath) {
    std::string name(classPath);
    for (char& c : name) {
        if (c == '/') c = '.';
    }
    return JniHelper::toJava(env, name);
}

jclass loadWith(JNIEnv* env, jobject loader, jmethodID loadClass, const char* classPath) {
    jstring name = newDottedName(env, classPath);
    if (!name) return nullptr;
    jobject cls = env->CallObjectMethod(loader, loadClass, name);
    // DeleteLocalRef is one of the few JNI calls allowed while an exception is pending, so the
    // name is released before the check.
    env->DeleteLocalRef(name);
    if (JniHelper::clearException(env)) return nullptr;
    return static_cast<jclass>(cls);
}

jobject classLoaderOf(JNIEnv* env, jclass cls) {
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    env->DeleteLocalRef(classClass);
    if (JniHelper::clearException(env) || !getLoader) return nullptr;
    jobject loader = env->CallObjectMethod(cls, getLoader);
    if (JniHelper::clearException(env)) return nullptr;
    return loader;
}

jmethodID loadClassMethod(JNIEnv* env) {
    jclass loaderClass = JniHelper::findClass(env, "java/lang/ClassLoader");
    if (!loaderClass) return nullptr;
    jmethodID id = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (JniHelper::clearException(env)) return nullptr;
    return id;
}

// Takes ownership of `global`, which must be a global reference or null, and releases the one it
// replaces.
void replaceLoader(JNIEnv* env, jobject global, jmethodID loadClass) {
    Loader& state = loaderState();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.loader && env) env->DeleteGlobalRef(state.loader);
    state.loader = global;
    state.loadClass = loadClass;
}
}  // namespace

void JniHelper::onLoad(JavaVM* vm, const char* anchorClass) {
    setJavaVM(vm);
    JNIEnv* env = getEnv();
    if (!env) return;
    jclass anchor = env->FindClass(anchorClass);
    if (clearException(env) || !anchor) {
        log("JNI: class %s not found; classes are looked up with FindClass", anchorClass);
        return;
    }
    jobject loader = classLoaderOf(env, anchor);
    env->DeleteLocalRef(anchor);
    // setClassLoader makes its own global reference, so the local one can go right after.
    if (loader) setClassLoader(loader);
    env->DeleteLocalRef(loader);
}

void JniHelper::setJavaVM(JavaVM* vm) {
    // The loader goes first: deleting its global reference needs a JNIEnv, which getEnv can supply
    // only while the VM is still stored.
    if (!vm) setClassLoader(nullptr);
    javaVm = vm;
}

JavaVM* JniHelper::getJavaVM() { return javaVm; }

void JniHelper::setClassLoader(jobject loader) {
    JNIEnv* env = getEnv();
    if (!loader || !env) {
        replaceLoader(env, nullptr, nullptr);
        return;
    }
    // Must run before replaceLoader takes the mutex, since it calls findClass, which locks the
    // same non-recursive mutex.
    jmethodID loadClass = loadClassMethod(env);
    // Without loadClass the loader would be useless, so both are stored as null and look-ups use
    // FindClass.
    replaceLoader(env, loadClass ? env->NewGlobalRef(loader) : nullptr, loadClass);
}

jobject JniHelper::getClassLoader(JNIEnv* env) {
    Loader& state = loaderState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // The local reference is made under the lock, so another thread cannot delete the global one
    // in between.
    return state.loader ? env->NewLocalRef(state.loader) : nullptr;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = javaVm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), ENV_VERSION);
    if (status == JNI_OK) return env;
    // Only a detached thread is worth attaching; another status, such as an unsupported version,
    // gives nullptr.
    if (status != JNI_EDETACHED || attachCurrentThread(vm, &env) != JNI_OK) return nullptr;
    threadDetacher.attachedTo = vm;
    return env;
}

jclass JniHelper::findClass(JNIEnv* env, const char* classPath) {
    jmethodID loadClass = nullptr;
    jobject loader = nullptr;
    {
        // The lock covers just the copying of the two fields. loadClass runs Java code, which
        // could call back into the engine and would deadlock if the mutex were still held.
        Loader& state = loaderState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.loader) loader = env->NewLocalRef(state.loader);
        loadClass = state.loadClass;
    }
    if (!loader) {
        jclass cls = env->FindClass(classPath);
        return clearException(env) ? nullptr : cls;
    }
    jclass cls = loadWith(env, loader, loadClass, classPath);
    env->DeleteLocalRef(loader);
    return cls;
}

jmethodID JniHelper::getStaticMethod(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    jmethodID id = env->GetStaticMethodID(cls, name, signature);
    return clearException(env) ? nullptr : id;
}

jstring JniHelper::toJava(JNIEnv* env, std::string_view utf8) {
    std::u16string text = utf8ToUtf16(utf8);
    // NewString takes its length as a 32-bit jsize, so a longer text is refused before the cast
    // could wrap.
    if (text.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    jstring result = env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    return clearException(env) ? nullptr : result;
}

std::string JniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (!text) return std::string();
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies the characters into our own buffer, so there is nothing to release afterwards, even
    // on failure.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env)) return std::string();
    return utf16ToUtf8(units);
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace eng
