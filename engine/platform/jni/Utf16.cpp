#include "engine/platform/jni/Utf16.h"

namespace eng {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The lead byte gives the number of continuation bytes and the range the first of them
// must fall in, which rules out overlong forms, surrogates and values past U+10FFFF.
struct Lead {
    int continuations;
    char32_t bits;
    unsigned char low;
    unsigned char high;
};

Lead readLead(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {1, byte & 0x1Fu, 0x80, 0xBF};
    if (byte == 0xE0) return {2, 0, 0xA0, 0xBF};
    if (byte == 0xED) return {2, 0xD, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {2, byte & 0x0Fu, 0x80, 0xBF};
    if (byte == 0xF0) return {3, 0, 0x90, 0xBF};
    if (byte == 0xF4) return {3, 4, 0x80, 0x8F};
    if (byte >= 0xF1 && byte <= 0xF3) return {3, byte & 0x07u, 0x80, 0xBF};
    return {-1, 0, 0, 0};
}

// Decodes the character at `pos` and moves past it; a malformed part is consumed up to the
// first byte that cannot continue it and gives U+FFFD.
char32_t decodeUtf8(std::string_view text, size_t& pos) {
    auto byte = static_cast<unsigned char>(text[pos++]);
    if (byte < 0x80) return byte;
    Lead lead = readLead(byte);
    if (lead.continuations < 0) return REPLACEMENT;
    char32_t code = lead.bits;
    unsigned char low = lead.low;
    unsigned char high = lead.high;
    for (int i = 0; i < lead.continuations; ++i) {
        if (pos >= text.size()) return REPLACEMENT;
        auto next = static_cast<unsigned char>(text[pos]);
        if (next < low || next > high) return REPLACEMENT;
        code = (code << 6) | (next & 0x3Fu);
        ++pos;
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
        return;
    }
    code -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

void appendUtf8(std::string& out, char32_t code) {
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

// Decodes the character at `pos` and moves past it; a lone surrogate gives U+FFFD.
char32_t decodeUtf16(std::u16string_view text, size_t& pos) {
    char32_t unit = text[pos++];
    if (isLowSurrogate(unit)) return REPLACEMENT;
    if (!isHighSurrogate(unit)) return unit;
    if (pos >= text.size() || !isLowSurrogate(text[pos])) return REPLACEMENT;
    char32_t low = text[pos++];
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}
}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) appendUtf16(out, decodeUtf8(text, pos));
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) appendUtf8(out, decodeUtf16(text, pos));
    return out;
}

}  // namespace eng
