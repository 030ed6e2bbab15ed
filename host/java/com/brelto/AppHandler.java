package com.brelto;

import com.brelto.util.JNIHelper;

/** Stand-in device and app services: fixed answers, every call recorded. */
public final class AppHandler {
    /** Not ASCII and not all in the Basic Multilingual Plane. */
    public static final String SIM_INFO = "\u00e9\u6f22\u5b57\ud83d\ude00";

    private AppHandler() {}

    public static boolean isNetWorkOK() {
        HostRecord.add("AppHandler.isNetWorkOK");
        return true;
    }

    public static boolean isWifiNetWork() {
        HostRecord.add("AppHandler.isWifiNetWork");
        return true;
    }

    public static String GetNetWorkType() {
        HostRecord.add("AppHandler.GetNetWorkType");
        return "4G";
    }

    public static int getNetworkProvider() {
        HostRecord.add("AppHandler.getNetworkProvider");
        return 3;
    }

    public static void doVibrate(int milliseconds) {
        HostRecord.add("AppHandler.doVibrate", milliseconds);
    }

    public static String getGameVer() {
        HostRecord.add("AppHandler.getGameVer");
        return "2.4.1";
    }

    public static int getGameVerCode() {
        HostRecord.add("AppHandler.getGameVerCode");
        return 241;
    }

    public static int getGameId() {
        HostRecord.add("AppHandler.getGameId");
        return 10086;
    }

    public static int getGameStoreType() {
        HostRecord.add("AppHandler.getGameStoreType");
        return 7;
    }

    public static int getExitType() {
        HostRecord.add("AppHandler.getExitType");
        return 2;
    }

    public static String getImei() {
        HostRecord.add("AppHandler.getImei");
        return "861234567890123";
    }

    public static String getImsi() {
        HostRecord.add("AppHandler.getImsi");
        return "460001234567890";
    }

    public static String getMAC() {
        HostRecord.add("AppHandler.getMAC");
        return "02:00:00:00:00:00";
    }

    public static String getSIMInfo() {
        HostRecord.add("AppHandler.getSIMInfo");
        return SIM_INFO;
    }

    public static void dial(String number) {
        HostRecord.add("AppHandler.dial", number);
    }

    public static void copyToClipboard(String text) {
        HostRecord.add("AppHandler.copyToClipboard", text);
    }

    public static String getSDCardPath(String folder) {
        HostRecord.add("AppHandler.getSDCardPath", folder);
        return "/sdcard/" + folder;
    }

    public static void getNotice() {
        HostRecord.add("AppHandler.getNotice");
    }

    /**
     * A real host asks the player on its own UI thread; this one agrees at once, from a
     * thread of its own, and returns when the answer is delivered.
     */
    public static void onPressBack() {
        HostRecord.add("AppHandler.onPressBack");
        Thread answer = new Thread(JNIHelper::exitGame, "back-key-answer");
        answer.start();
        boolean interrupted = false;
        while (answer.isAlive()) {
            try {
                answer.join();
            } catch (InterruptedException e) {
                interrupted = true;
            }
        }
        if (interrupted) Thread.currentThread().interrupt();
    }
}
