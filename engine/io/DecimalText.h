#pragma once

#include <charconv>

namespace eng {

// Floating-point from_chars/to_chars for every C++ library the game is built with: some lack
// the floating-point overloads. The results match the standard's: the general format without
// hex, the longest valid prefix read, out-of-range values reported and the output untouched,
// and the shortest text that reads back to the same number, fixed or scientific as is shorter.
// NOTE: leans on strtod/snprintf, so it assumes the "C" numeric locale, which the game never
// changes.
class DecimalText {
public:
    static std::from_chars_result read(const char* first, const char* last, double& out);
    static std::from_chars_result read(const char* first, const char* last, float& out);
    static std::to_chars_result write(char* first, char* last, double value);
    static std::to_chars_result write(char* first, char* last, float value);
};

}  // namespace eng
