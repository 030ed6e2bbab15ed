/*
 * Reads and writes floating-point text on top of strtod, strtof and snprintf. Reading scans for
 * the end of the longest decimal prefix, converts just that part, and tries the infinity and NaN
 * words when there is no number. Writing searches for the fewest digits that convert back to the
 * same value, lays them out as fixed or scientific, and copies the text if it fits. The templates
 * keep float and double apart, because the two differ in range and in the digits they need.
 */
#include "engine/io/DecimalText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace eng {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipDigits(const char* at, const char* last) {
    while (at != last && isDigit(*at)) ++at;
    return at;
}

// Ignores case in the text alone, so `word` must be given in lower case.
bool startsWithWord(const char* at, const char* last, const char* word) {
    size_t length = std::strlen(word);
    if (size_t(last - at) < length) return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(at[i])) != word[i]) return false;
    }
    return true;
}

// The end of "nan" with its optional "(chars)" tail, or nullptr when the text is no NaN.
const char* nanEnd(const char* at, const char* last) {
    if (!startsWithWord(at, last, "nan")) return nullptr;
    const char* end = at + 3;
    if (end == last || *end != '(') return end;
    const char* close = end + 1;
    while (close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) ++close;
    // A tail that is not closed is left out of the match: "nan(ab" ends after "nan".
    return close != last && *close == ')' ? close + 1 : end;
}

// The end of the decimal number that starts at `at` (after any '-'), or nullptr for none.
const char* decimalEnd(const char* at, const char* last) {
    const char* end = skipDigits(at, last);
    bool digits = end != at;
    if (end != last && *end == '.') {
        const char* fraction = end + 1;
        end = skipDigits(fraction, last);
        // Digits on one side of the point are enough: "5." and ".5" are numbers, "." is not.
        digits = digits || end != fraction;
    }
    if (!digits) return nullptr;
    if (end != last && (*end == 'e' || *end == 'E')) {
        const char* exponent = end + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponentEnd = skipDigits(exponent, last);
        // An exponent without digits is not part of the number: "2e+" ends after the "2".
        if (exponentEnd != exponent) end = exponentEnd;
    }
    return end;
}

template <typename T>
T convert(const std::string& text) {
    if constexpr (std::is_same_v<T, float>) return std::strtof(text.c_str(), nullptr);
    else return std::strtod(text.c_str(), nullptr);
}

template <typename T>
std::from_chars_result readSpecial(const char* first, const char* last, const char* at, T& out) {
    // `at` differs from `first` only when a '-' was skipped.
    bool negative = at != first;
    if (startsWithWord(at, last, "inf")) {
        // The longer word is tested as well, since "inf" also matches its start; "infinit" ends
        // after three characters.
        const char* end = startsWithWord(at, last, "infinity") ? at + 8 : at + 3;
        out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {end, std::errc()};
    }
    if (const char* end = nanEnd(at, last)) {
        out = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {end, std::errc()};
    }
    return {first, std::errc::invalid_argument};
}

// Out of range when the text names a number whose nearest T is infinite or zero.
template <typename T>
bool outOfRange(const char* at, const char* end, T value) {
    if (std::isinf(value)) return true;
    if (value != 0) return false;
    const char* mantissaEnd = at;
    while (mantissaEnd != end && *mantissaEnd != 'e' && *mantissaEnd != 'E') ++mantissaEnd;
    // A zero result is true only if the digits before the exponent are all zero: "0e5" is zero,
    // while "1e-999" has a 1 and was too small for T. The exponent's own digits say nothing about
    // this.
    for (const char* c = at; c != mantissaEnd; ++c) {
        if (*c >= '1' && *c <= '9') return true;
    }
    return false;
}

template <typename T>
std::from_chars_result readDecimal(const char* first, const char* last, T& out) {
    // Only '-' is skipped, so text with a leading '+' finds no number and is refused.
    const char* at = first != last && *first == '-' ? first + 1 : first;
    const char* end = decimalEnd(at, last);
    if (!end) return readSpecial(first, last, at, out);
    // Copied because the C functions need a null-terminated text, and so that they cannot read
    // past `end`, for instance into a hex form such as "0x1p3", of which just the "0" is taken.
    T value = convert<T>(std::string(first, end));
    if (outOfRange(at, end, value)) return {end, std::errc::result_out_of_range};
    out = value;
    return {end, std::errc()};
}

// The fewest significant digits that read back to `value`, as "d.ddde<exp>" from printf.
template <typename T>
std::string shortestScientific(T value) {
    constexpr int maxDigits = std::numeric_limits<T>::max_digits10;
    char buffer[64];
    for (int digits = 1; digits < maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, double(value));
        if (convert<T>(buffer) == value) return buffer;
    }
    // max_digits10 digits are enough to restore any finite T, so this last try needs no check.
    std::snprintf(buffer, sizeof buffer, "%.*e", maxDigits - 1, double(value));
    return buffer;
}

std::string exponentText(int exponent) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

// "125" becomes "1.25" with one whole digit and "12500" with five.
std::string withPoint(const std::string& digits, size_t wholeDigits) {
    if (digits.size() <= wholeDigits) return digits + std::string(wholeDigits - digits.size(), '0');
    return digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

// Both layouts of the same digits; fixed wins a tie, as to_chars has it. A whole number
// longer than its shortest digits is written exactly, not padded with zeros, as to_chars does.
std::string shorterLayout(double magnitude, const std::string& digits, int exponent) {
    std::string scientific = withPoint(digits, 1) + exponentText(exponent);
    // `exponent` is the power of ten of the first digit: "125" gives "125" for 2 and "0.00125" for
    // -3.
    std::string fixed = exponent >= 0 ? withPoint(digits, size_t(exponent) + 1)
                                      : "0." + std::string(size_t(-exponent - 1), '0') + digits;
    // 1000 stays fixed, as "1000" is shorter than "1e+03"; 100000 turns into "1e+05", which is
    // shorter than its six digits.
    if (fixed.size() > scientific.size()) return scientific;
    if (exponent < 0 || digits.size() >= size_t(exponent) + 1) return fixed;
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", magnitude);
    return whole;
}

template <typename T>
std::string decimalText(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Negative zero compares equal to zero, so the sign has to come from signbit().
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    std::string scientific = shortestScientific(std::fabs(value));
    size_t mark = scientific.find('e');
    // Drops the point: in "1.25e+02" the mark is at 4, which gives "1" and "25". With a single
    // digit, as in "1e+02", there is no point and the mark is at 1.
    std::string digits = scientific.substr(0, 1) + (mark > 2 ? scientific.substr(2, mark - 2) : "");
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = shorterLayout(std::fabs(double(value)), digits, std::atoi(scientific.c_str() + mark + 1));
    return value < 0 ? "-" + text : text;
}

template <typename T>
std::to_chars_result writeDecimal(char* first, char* last, T value) {
    std::string text = decimalText(value);
    // Nothing is written when the text does not fit, and no terminator is added when it does.
    if (size_t(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::from_chars_result DecimalText::read(const char* first, const char* last, double& out) {
    return readDecimal(first, last, out);
}

std::from_chars_result DecimalText::read(const char* first, const char* last, float& out) {
    return readDecimal(first, last, out);
}

std::to_chars_result DecimalText::write(char* first, char* last, double value) {
    return writeDecimal(first, last, value);
}

std::to_chars_result DecimalText::write(char* first, char* last, float value) {
    return writeDecimal(first, last, value);
}

}  // namespace eng
