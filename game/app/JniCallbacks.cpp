// The native side of com.brelto.util.JNIHelper, and JNI_OnLoad, for the shared library an
// Android host loads. The host may call from any thread.
#ifdef SUGARFALL_JNI

#include <jni.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/platform/jni/JniHelper.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // The helper class's loader is the app's; it is the one that finds the host's classes
    // on the game's main thread, which the VM did not start.
    eng::JniHelper::onLoad(vm, "com/brelto/util/JNIHelper");
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_setEntries(JNIEnv*, jobject) {}

// The id is logged as a number, never as host text.
JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_setUserInfo(JNIEnv*, jobject, jlong userId) {
    eng::log("###UserID:%lld", static_cast<long long>(userId));
}

JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_onNetworkStateChanged(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_onLoginCallBack(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_onVideoComplete(JNIEnv*, jobject) {}

// The frame driver is touched only on the main thread: the end is queued for the next frame.
JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_exitGame(JNIEnv*, jobject) {
    eng::Director::getInstance()->runOnMainThread([] { eng::Director::getInstance()->end(); });
}

JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_showNotice(JNIEnv*, jobject) {}

// The app's own files folder, where the saves live; the host hands it over before the game
// starts. Its text goes no further than the folder the reader uses.
JNIEXPORT void JNICALL Java_com_brelto_util_JNIHelper_setFilesDir(JNIEnv* env, jobject, jstring folder) {
    std::string path = eng::JniHelper::toUtf8(env, folder);
    if (path.empty()) {
        eng::log("setFilesDir: the host handed over no folder; the data folder stays as it is");
        return;
    }
    eng::FileReader::setWritablePath(path);
}

}  // extern "C"

#endif  // SUGARFALL_JNI
