#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

// The byte codings of TMX tile data: base64, and zlib or gzip streams inside it.
class TmxCodec {
public:
    // Decodes base64, skipping blanks and line breaks; "=" padding is optional. False on any
    // other character, on data after the padding, or on a cut-off final group.
    static bool decodeBase64(std::string_view text, std::vector<uint8_t>& out);

    enum class Inflate {
        OK,         // the stream ended; `out` holds what it held (at most `expected` bytes)
        TRUNCATED,  // the input ran out before the stream's end
        TOO_LONG,   // the stream holds more than `expected` bytes
        CORRUPT,    // not a valid stream
    };
    // Inflates one zlib or gzip stream meant to hold `expected` bytes. One pass over
    // buffers of fixed size: a stream that is cut off or runs long cannot make it loop or
    // write past `expected` + 1 bytes.
    static Inflate inflate(const std::vector<uint8_t>& in, bool gzip, size_t expected, std::vector<uint8_t>& out);

private:
    static int base64Digit(char c);
};

}  // namespace eng
