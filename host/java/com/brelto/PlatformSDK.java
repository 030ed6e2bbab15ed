package com.brelto;

/** Stand-in platform account service. */
public final class PlatformSDK {
    private PlatformSDK() {}

    public static void login() {
        HostRecord.add("PlatformSDK.login");
    }
}
