/*
 * Turns the encoded text of TMX tile data into bytes in two independent steps. decodeBase64 gives
 * raw bytes, and inflate unpacks them when they are a zlib or gzip stream. Both fill a caller's
 * buffer and report failure through their result, so `out` is meaningful only after success.
 */
#include "engine/io/TmxCodec.h"

#include <zlib.h>

#include <climits>

namespace eng {

int TmxCodec::base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Collects digits six bits at a time and emits three bytes per group of four; a final group may be
// shorter.
bool TmxCodec::decodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;     // digits in the current group of four
    int padding = 0;  // '=' seen; only blanks and more '=' may follow
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        int digit = base64Digit(c);
        if (digit < 0 || padding > 0) return false;
        bits = (bits << 6) | uint32_t(digit);
        if (++held == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            held = 0;
        }
    }
    // A final group of 2 or 3 digits carries 1 or 2 bytes; a single digit carries none.
    if (held == 1 || padding > 2 || (padding > 0 && held + padding != 4)) return false;
    // Two digits are 12 bits, of which the low 4 are filler: "QQ" gives 16 and 16, bits 0x410, and
    // 0x410 >> 4 is the byte 0x41. Three digits are 18 bits with 2 of filler.
    if (held == 2) out.push_back(uint8_t(bits >> 4));
    if (held == 3) {
        out.push_back(uint8_t(bits >> 10));
        out.push_back(uint8_t(bits >> 2));
    }
    return true;
}

TmxCodec::Inflate TmxCodec::inflate(const std::vector<uint8_t>& in, bool gzip, size_t expected,
                                    std::vector<uint8_t>& out) {
    // One byte of room beyond `expected` tells a stream that runs long from an exact one.
    out.assign(expected + 1, 0);
    // zlib counts both buffers in uInt, so larger sizes would be cut by the casts below.
    if (in.size() > UINT_MAX || out.size() > UINT_MAX) return Inflate::TOO_LONG;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header instead of a zlib one.
    if (inflateInit2(&stream, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) return Inflate::CORRUPT;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = ::inflate(&stream, Z_FINISH);
    size_t produced = stream.total_out;
    bool full = stream.avail_out == 0;
    inflateEnd(&stream);
    out.resize(produced);
    if (result == Z_STREAM_END) return produced > expected ? Inflate::TOO_LONG : Inflate::OK;
    // Z_BUF_ERROR means no further progress was possible: either the output is full, or the input
    // ended first.
    if (result == Z_BUF_ERROR) return full ? Inflate::TOO_LONG : Inflate::TRUNCATED;
    return Inflate::CORRUPT;
}

}  // namespace eng
