#pragma once

#include <string>
#include <string_view>

namespace eng {

// Text between the engine (UTF-8) and Java (UTF-16). Both directions are total: NUL is an
// ordinary character, characters outside the Basic Multilingual Plane travel as surrogate
// pairs, and anything malformed (a bad or overlong UTF-8 sequence, an encoded surrogate, a
// value past U+10FFFF, an unpaired surrogate) becomes U+FFFD, one for each maximal
// ill-formed part, so that text from a host can never come out as invalid UTF-8.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace eng
