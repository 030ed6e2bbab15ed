package com.brelto.util;

/**
 * The game's callbacks into native code. Loading this class loads the game's library, as an
 * Android host's does; the library's JNI_OnLoad keeps this class's loader for its look-ups.
 */
public final class JNIHelper {
    static {
        System.loadLibrary("sugarfall_native");
    }

    private JNIHelper() {}

    public static native void setEntries();

    public static native void setUserInfo(long userId);

    public static native void onNetworkStateChanged();

    public static native void onLoginCallBack();

    public static native void onVideoComplete();

    /** Ends the game; any thread may call it. */
    public static native void exitGame();

    public static native void showNotice();

    /**
     * Where the game keeps its saves: the app's own files folder (on Android,
     * getFilesDir().getAbsolutePath()). Call it before the game starts.
     */
    public static native void setFilesDir(String folder);
}
