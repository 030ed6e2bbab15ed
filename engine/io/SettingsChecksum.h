#pragma once

#include <string>

namespace eng {

// The settings file's seal: the CRC-32 (the one zip and PNG use) of every byte after the
// root start tag to the end of the file, as eight hex digits in the root's "crc32"
// attribute. A reader that does not know the attribute passes it by; the bytes it covers
// hold every entry and the closing tag, so a changed byte, a cut or anything appended shows.
class SettingsChecksum {
public:
    enum class Check { NONE, GOOD, BAD };
    static constexpr const char* ATTRIBUTE = "crc32";

    // The text with its root start tag sealed; text with no root start tag comes back as it is.
    static std::string seal(const std::string& text);
    // NONE when the root start tag carries no seal (a file written before there was one, or
    // one cut before its seal); BAD when the seal is malformed or does not match.
    static Check check(const std::string& text);
};

}  // namespace eng
