#pragma once

#include <cstdint>
#include <string_view>

namespace eng {

// Locale-independent number parsing for the TMX reader. The strict forms accept exactly one
// number (surrounding blanks allowed) and nothing else; the leading forms read what number
// the text starts with, like the C library's atoi.
class TmxNumber {
public:
    static bool parseInt(std::string_view text, long long& out);
    static bool parseFloat(std::string_view text, double& out);
    // Decimal digits only, up to 32 bits: the form of a tile gid.
    static bool parseGid(std::string_view text, uint32_t& out);
    // 0 when the text does not start with a number.
    static long long leadingInt(std::string_view text);
    static double leadingFloat(std::string_view text);

private:
    static std::string_view trim(std::string_view text);
};

}  // namespace eng
