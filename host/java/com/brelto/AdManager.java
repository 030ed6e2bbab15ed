package com.brelto;

/** Stand-in advertising: records the request and returns at once, as a real one must. */
public final class AdManager {
    private AdManager() {}

    public static void showSplashStatic() {
        HostRecord.add("AdManager.showSplashStatic");
    }

    public static void showBannerStatic() {
        HostRecord.add("AdManager.showBannerStatic");
    }

    public static void closeBannerStatic() {
        HostRecord.add("AdManager.closeBannerStatic");
    }

    public static void showInsertStatic() {
        HostRecord.add("AdManager.showInsertStatic");
    }

    public static void showRedioAdStatic() {
        HostRecord.add("AdManager.showRedioAdStatic");
    }
}
