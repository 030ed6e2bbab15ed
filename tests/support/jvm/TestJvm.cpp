#include "tests/support/jvm/TestJvm.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/jni/JniHelper.h"

namespace sftest {

namespace {
struct Jvm {
    // JNI ties this pointer to the thread that created the VM, so the calls that use it belong on
    // the thread that first asked for the JVM.
    JNIEnv* env = nullptr;
    // Indexed by the numeric value of TestJvm::Host, so the order set up in start() must follow
    // the enum: 0 FULL, 1 NO_ADS, 2 NONE. These are global references because local ones die with
    // the frame in start().
    jobject loaders[3] = {};
    jobject captured = nullptr;
};

std::string describePendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return "no exception";
    jthrowable thrown = env->ExceptionOccurred();
    // JNI forbids most calls while an exception is pending, so it is cleared before toString is
    // looked up; the second clear covers a toString that throws.
    env->ExceptionClear();
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    env->ExceptionClear();
    return eng::JniHelper::toUtf8(env, text);
}

// A failure of the test set-up itself; checking after every call also keeps -Xcheck:jni quiet.
bool failed(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return false;
    ADD_FAILURE() << what << ": " << describePendingException(env);
    return true;
}

JNIEnv* createVm() {
    std::string classPath = std::string("-Djava.class.path=") + SUGARFALL_NO_CLASSES;
    std::string libraryPath = std::string("-Djava.library.path=") + SUGARFALL_NATIVE_DIR;
    // With -Xrs the JVM leaves signals such as SIGINT and SIGTERM to the process.
    std::string flags[] = {classPath, libraryPath, "-Xcheck:jni", "-Xrs", "-Xmx64m", "-XX:+UseSerialGC"};
    JavaVMOption options[std::size(flags)];
    // Each option points into the characters of `flags`, which must therefore stay alive and
    // unchanged until JNI_CreateJavaVM returns.
    for (size_t i = 0; i < std::size(flags); ++i) options[i] = JavaVMOption{flags[i].data(), nullptr};
    // The closing JNI_FALSE makes the VM refuse to start on an option it does not recognise,
    // rather than ignore it.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(std::size(options)), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    return env;
}

jobject urlClassLoader(JNIEnv* env, const std::string& folder) {
    jclass urlClass = env->FindClass("java/net/URL");
    jmethodID newUrl = env->GetMethodID(urlClass, "<init>", "(Ljava/lang/String;)V");
    // The trailing slash matters: URLClassLoader takes a URL ending in one as a folder of classes
    // and any other as a JAR file.
    jobject url = env->NewObject(urlClass, newUrl, eng::JniHelper::toJava(env, "file:" + folder + "/"));
    if (failed(env, "new URL")) return nullptr;
    jobjectArray urls = env->NewObjectArray(1, urlClass, url);
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jmethodID newLoader = env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V");
    jobject loader = env->NewObject(loaderClass, newLoader, urls);
    return failed(env, "new URLClassLoader") ? nullptr : env->NewGlobalRef(loader);
}

jobject systemClassLoader(JNIEnv* env) {
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID get = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(loaderClass, get);
    return failed(env, "getSystemClassLoader") ? nullptr : env->NewGlobalRef(loader);
}

// Goes through Class.forName because FindClass, called from native code with no Java caller,
// searches only the system class loader. With `initialize` false the look-up itself does not run
// the class's static initialiser. A class that is not found gives a test failure and null.
jclass classOf(JNIEnv* env, jobject loader, const char* dottedName, bool initialize) {
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID forName =
        env->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    jobject cls = env->CallStaticObjectMethod(classClass, forName, eng::JniHelper::toJava(env, dottedName),
                                              initialize ? JNI_TRUE : JNI_FALSE, loader);
    return failed(env, dottedName) ? nullptr : static_cast<jclass>(cls);
}

// Initialising the host's JNIHelper loads the game's library, which runs JNI_OnLoad.
bool start(Jvm& jvm) {
    jvm.env = createVm();
    if (!jvm.env) return false;
    JNIEnv* env = jvm.env;
    env->PushLocalFrame(32);
    jvm.loaders[0] = urlClassLoader(env, SUGARFALL_HOST_CLASSES);
    jvm.loaders[1] = urlClassLoader(env, SUGARFALL_HOST_NOADS_CLASSES);
    jvm.loaders[2] = systemClassLoader(env);
    bool loaded = classOf(env, jvm.loaders[0], "com.brelto.util.JNIHelper", true) != nullptr;
    // Read only after JNIHelper was initialised, because JNI_OnLoad captures the loader during
    // that step.
    jobject captured = eng::JniHelper::getClassLoader(env);
    if (captured) jvm.captured = env->NewGlobalRef(captured);
    env->PopLocalFrame(nullptr);
    return loaded;
}

// The static initialiser runs start() once, whether or not it succeeds. After a failure each call
// adds a test failure again instead of retrying.
Jvm& jvm() {
    static Jvm instance;
    static bool started = start(instance);
    if (!started) ADD_FAILURE() << "the test JVM did not start";
    return instance;
}

// A final newline adds no empty line: "a\nb\n" gives two entries and empty text gives none.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

JNIEnv* TestJvm::env() { return jvm().env; }

// Asking for the loader starts the JVM if need be, so a test may call this first.
void TestJvm::useHost(Host host) { eng::JniHelper::setClassLoader(loader(host)); }

jobject TestJvm::loader(Host host) { return jvm().loaders[static_cast<int>(host)]; }

jobject TestJvm::capturedLoader() { return jvm().captured; }

std::vector<std::string> TestJvm::takeRecord(Host host) {
    JNIEnv* e = env();
    e->PushLocalFrame(16);
    jclass record = classOf(e, loader(host), "com.brelto.HostRecord", false);
    jmethodID take = record ? e->GetStaticMethodID(record, "take", "()Ljava/lang/String;") : nullptr;
    auto text = take ? static_cast<jstring>(e->CallStaticObjectMethod(record, take)) : nullptr;
    // The text is copied into a std::string before the frame is popped, since the jstring dies
    // with that frame. A missing `take` method leaves an error pending, which failed() reports
    // here.
    std::string all = failed(e, "HostRecord.take") ? "" : eng::JniHelper::toUtf8(e, text);
    e->PopLocalFrame(nullptr);
    return splitLines(all);
}

// The argument travels as a C variadic, which the VM reads according to `signature`; with "()V" it
// is not read at all.
void TestJvm::callJniHelper(const char* method, const char* signature, jlong argument) {
    JNIEnv* e = env();
    e->PushLocalFrame(16);
    jclass helper = classOf(e, loader(Host::FULL), "com.brelto.util.JNIHelper", false);
    jmethodID id = helper ? e->GetStaticMethodID(helper, method, signature) : nullptr;
    if (id) e->CallStaticVoidMethod(helper, id, argument);
    failed(e, method);
    e->PopLocalFrame(nullptr);
}

// A string literal as second argument would pick the other overload and be read as a signature, so
// the text has to arrive as a std::string.
void TestJvm::callJniHelper(const char* method, const std::string& text) {
    JNIEnv* e = env();
    e->PushLocalFrame(16);
    jclass helper = classOf(e, loader(Host::FULL), "com.brelto.util.JNIHelper", false);
    jmethodID id = helper ? e->GetStaticMethodID(helper, method, "(Ljava/lang/String;)V") : nullptr;
    jstring argument = e->NewStringUTF(text.c_str());
    if (id) e->CallStaticVoidMethod(helper, id, argument);
    failed(e, method);
    e->PopLocalFrame(nullptr);
}

// Counts the calling thread's group and its subgroups; -1 marks a failed call, which no real count
// can equal. The class reference is deleted by hand because no local frame is opened here, and
// repeated calls would otherwise pile up references.
int TestJvm::liveThreads() {
    JNIEnv* e = env();
    jclass threadClass = e->FindClass("java/lang/Thread");
    jmethodID activeCount = e->GetStaticMethodID(threadClass, "activeCount", "()I");
    int count = e->CallStaticIntMethod(threadClass, activeCount);
    if (failed(e, "Thread.activeCount")) count = -1;
    e->DeleteLocalRef(threadClass);
    return count;
}

}  // namespace sftest
