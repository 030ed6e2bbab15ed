#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace sftest {

// The test process's one JVM (a process can create only one), started on first use with
// -Xcheck:jni. Its class path is empty: the stand-in host's classes sit behind class
// loaders of their own, as an app's do on a phone, and the whole host loads the game's
// shared library, whose JNI_OnLoad captures that host's loader.
class TestJvm {
public:
    enum class Host {
        FULL,    // every class of the stand-in host
        NO_ADS,  // a host built without com.brelto.AdManager
        NONE,    // the system class loader, which has none of the host's classes
    };

    // The main thread's JNIEnv, or nullptr (with a test failure) if the JVM did not start.
    static JNIEnv* env();
    // Points the engine's class look-ups at `host`'s loader (FULL is the captured one).
    static void useHost(Host host);
    static jobject loader(Host host);
    // The loader the library's JNI_OnLoad captured (null if none).
    static jobject capturedLoader();
    // What `host` recorded since the last take, oldest first (see com.brelto.HostRecord).
    static std::vector<std::string> takeRecord(Host host = Host::FULL);
    // Calls a static void method of the JNIHelper class of the full host, as Java would.
    static void callJniHelper(const char* method, const char* signature, jlong argument = 0);
    // The same for a method that takes one string.
    static void callJniHelper(const char* method, const std::string& text);
    // Live threads in the JVM's main thread group, where attached native threads land.
    static int liveThreads();
};

}  // namespace sftest
