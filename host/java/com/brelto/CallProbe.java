package com.brelto;

/**
 * Not part of a host: one method for each argument shape of the game's generic host calls
 * that no named call uses, so that tests can see each shape arrive whole and in order.
 */
public final class CallProbe {
    private CallProbe() {}

    public static void intStr(int a, String b) {
        HostRecord.add("CallProbe.intStr", a, b);
    }

    public static void strStr(String a, String b) {
        HostRecord.add("CallProbe.strStr", a, b);
    }

    public static void strStrStr(String a, String b, String c) {
        HostRecord.add("CallProbe.strStrStr", a, b, c);
    }

    public static void strStrInt(String a, String b, int c) {
        HostRecord.add("CallProbe.strStrInt", a, b, c);
    }

    public static void strStrStrInt(String a, String b, String c, int d) {
        HostRecord.add("CallProbe.strStrStrInt", a, b, c, d);
    }

    public static void strStrStrIntInt(String a, String b, String c, int d, int e) {
        HostRecord.add("CallProbe.strStrStrIntInt", a, b, c, d, e);
    }

    public static void strStrStrIntIntInt(String a, String b, String c, int d, int e, int f) {
        HostRecord.add("CallProbe.strStrStrIntIntInt", a, b, c, d, e, f);
    }

    public static String intReturnStr(int a) {
        HostRecord.add("CallProbe.intReturnStr", a);
        return "#" + a;
    }

    public static void fail() {
        HostRecord.add("CallProbe.fail");
        throw new IllegalStateException("the host failed");
    }
}
