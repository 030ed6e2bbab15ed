#pragma once

#include <cstdint>
#include <string>

// Checks of the tools' arguments, all made before a tool does any work, so that a typing
// error costs nothing: each check returns "" when the argument is good, else the one line
// the tool prints (after its own name) before it exits with 2.
class ToolArguments {
public:
    // The largest script or list a tool reads; nothing written by hand comes near it.
    static constexpr std::uintmax_t MAX_TEXT_BYTES = 1024 * 1024;

    // A whole number in decimal digits (a '-' first where `low` is below 0): no blank,
    // sign, fraction, exponent or digit beyond the range `low` to `high`.
    static bool wholeNumber(const char* text, long long low, long long high, long long& value);
    static bool wholeNumber(const char* text, int low, int high, int& value);
    // A seed: digits only, up to 2^64 - 1.
    static bool seed(const char* text, std::uint64_t& value);

    // A regular file (a link to one counts) of at most `maxBytes`.
    static std::string inputFile(const std::string& flag, const std::string& path,
                                 std::uintmax_t maxBytes = UINTMAX_MAX);
    // Where a file will be written: not a folder, in a folder that exists.
    static std::string outputFile(const std::string& flag, const std::string& path);
    // A folder, or a path that does not exist yet (the tool makes it).
    static std::string outputFolder(const std::string& flag, const std::string& path);
    // A folder that exists.
    static std::string inputFolder(const std::string& flag, const std::string& path);
    // A level that has a file: DIR/map_<n>.tmx of `levelDir`, else the game's own.
    static std::string level(const std::string& flag, int level, const std::string& levelDir = "");
};
