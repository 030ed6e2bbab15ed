/*
 * Parses numbers out of attribute and tile text without copying it. Blanks are trimmed first, then
 * the strict forms demand that the number reach the end of the text, while the leading forms
 * ignore what follows it. Integers go through std::from_chars and floating-point values through
 * DecimalText.
 */
#include "engine/io/TmxNumber.h"

#include "engine/io/DecimalText.h"

#include <charconv>
#include <cmath>

namespace eng {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// from_chars takes no leading '+'; Tiled never writes one, hand-edited files may.
std::string_view skipPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

template <typename T>
std::from_chars_result readNumber(const char* first, const char* last, T& out) {
    if constexpr (std::is_floating_point_v<T>) return DecimalText::read(first, last, out);
    else return std::from_chars(first, last, out);
}

// Comparing `stop` with the end refuses trailing text such as "12px", which leadingInt reads as
// 12.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = readNumber(text.data(), end, out);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

std::string_view TmxNumber::trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool TmxNumber::parseInt(std::string_view text, long long& out) {
    return parseWhole(skipPlus(trim(text)), out);
}

bool TmxNumber::parseFloat(std::string_view text, double& out) {
    // Parsed into a local so that `out` stays untouched when the value is refused as infinite or
    // nan.
    double value = 0;
    if (!parseWhole(skipPlus(trim(text)), value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool TmxNumber::parseGid(std::string_view text, uint32_t& out) {
    text = trim(text);
    // Refuses signs up front, and skipPlus is left out on purpose: "+5" is no gid. A value above
    // 4294967295 fails in parseWhole.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    return parseWhole(text, out);
}

long long TmxNumber::leadingInt(std::string_view text) {
    text = skipPlus(trim(text));
    long long value = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars leaves `value` alone on overflow, so the sign decides which limit to return.
    if (error == std::errc::result_out_of_range) return text.front() == '-' ? INT64_MIN : INT64_MAX;
    return error == std::errc() ? value : 0;
}

double TmxNumber::leadingFloat(std::string_view text) {
    text = skipPlus(trim(text));
    double value = 0;
    auto [stop, error] = DecimalText::read(text.data(), text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

}  // namespace eng
