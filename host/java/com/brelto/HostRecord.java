package com.brelto;

import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;

/**
 * The calls the stand-in host received, oldest first, for tests to read back. One entry
 * reads {@code Class.method(args)}: ints in decimal, strings in quotes with every character
 * outside printable ASCII (and the quote and backslash) written as its code point,
 * {@code \\u{1f600}}, so that a test sees exactly which characters arrived.
 */
public final class HostRecord {
    private static final List<String> calls = new ArrayList<>();

    private HostRecord() {}

    static synchronized void add(String call, Object... args) {
        StringJoiner entry = new StringJoiner(",", call + "(", ")");
        for (Object arg : args) {
            entry.add(arg instanceof String ? quote((String) arg) : String.valueOf(arg));
        }
        calls.add(entry.toString());
    }

    /** Every entry since the last take, one per line, and forgets them. */
    public static synchronized String take() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    static String quote(String text) {
        StringBuilder out = new StringBuilder("\"");
        text.codePoints().forEach(code -> {
            if (code >= 0x20 && code < 0x7f && code != '"' && code != '\\') {
                out.appendCodePoint(code);
            } else {
                out.append("\\u{").append(Integer.toHexString(code)).append('}');
            }
        });
        return out.append('"').toString();
    }
}
