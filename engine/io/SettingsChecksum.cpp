#include "engine/io/SettingsChecksum.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace eng {

namespace {
constexpr const char* ROOT_TAG = "<settings";
constexpr size_t DIGITS = 8;

// The '>' that ends the root start tag opening at `open`, or npos.
size_t startTagEnd(const std::string& text, size_t open) {
    return open == std::string::npos ? open : text.find('>', open);
}

// NOTE: zlib's length is 32 bits; a settings file is far smaller, and a larger damaged one
// only fails its check.
uint32_t crcAfter(const std::string& text, size_t from) {
    const auto* bytes = reinterpret_cast<const Bytef*>(text.data() + from);
    return static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(text.size() - from)));
}

// The eight hex digits and closing quote at text[at]; false when they are not there.
bool readSeal(const std::string& text, size_t at, uint32_t& value) {
    if (at + DIGITS >= text.size() || text[at + DIGITS] != '"') return false;
    const char* first = text.data() + at;
    auto [ptr, error] = std::from_chars(first, first + DIGITS, value, 16);
    return error == std::errc() && ptr == first + DIGITS;
}
}  // namespace

std::string SettingsChecksum::seal(const std::string& text) {
    size_t open = text.find(ROOT_TAG);
    size_t end = startTagEnd(text, open);
    if (end == std::string::npos) return text;
    size_t at = text[end - 1] == '/' ? end - 1 : end;  // "<settings version="1"/>" holds no entry
    char attribute[32];
    std::snprintf(attribute, sizeof attribute, " %s=\"%08X\"", ATTRIBUTE, crcAfter(text, end + 1));
    return text.substr(0, at) + attribute + text.substr(at);
}

SettingsChecksum::Check SettingsChecksum::check(const std::string& text) {
    size_t open = text.find(ROOT_TAG);
    size_t end = startTagEnd(text, open);
    if (end == std::string::npos) return Check::NONE;
    const std::string name = std::string(" ") + ATTRIBUTE + "=\"";
    size_t found = text.find(name, open);
    if (found == std::string::npos || found > end) return Check::NONE;
    uint32_t value = 0;
    if (!readSeal(text, found + name.size(), value)) return Check::BAD;
    return value == crcAfter(text, end + 1) ? Check::GOOD : Check::BAD;
}

}  // namespace eng
