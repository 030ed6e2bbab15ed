/*
 * Turns command-line text into numbers and tests paths before a tool uses them. The number parsers
 * first look at the characters, then convert, and write their result only on success, so a
 * caller's default survives a refusal. The path checks ask the file system through error codes
 * instead of exceptions and build a message that starts with the flag. They describe the moment of
 * the call only; nothing is opened or created.
 */
#include "tools/tool/ToolArguments.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tools/bot/AutoplaySession.h"

namespace fs = std::filesystem;

namespace {

// Digits only, with one '-' first where allowed: strtoll alone would take blanks, '+' and
// a number past its range (clamped).
bool isWholeNumberText(const char* text, bool negativeAllowed) {
    if (negativeAllowed && *text == '-') ++text;
    // Also refuses a lone "-", whose sign has been stepped over by now.
    if (*text == '\0') return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
    }
    return true;
}

std::string quoted(const std::string& flag, const std::string& path) { return flag + " \"" + path + "\""; }

}  // namespace

bool ToolArguments::wholeNumber(const char* text, long long low, long long high, long long& value) {
    if (!text || !isWholeNumberText(text, low < 0)) return false;
    errno = 0;
    const long long number = std::strtoll(text, nullptr, 10);
    // strtoll clamps a number too big for long long to the type's limit, which could equal `high`;
    // errno tells the two apart.
    if (errno != 0 || number < low || number > high) return false;
    value = number;
    return true;
}

bool ToolArguments::wholeNumber(const char* text, int low, int high, int& value) {
    long long number = 0;
    if (!wholeNumber(text, static_cast<long long>(low), static_cast<long long>(high), number)) return false;
    // Cannot lose digits: the range passed on was made of two ints.
    value = static_cast<int>(number);
    return true;
}

bool ToolArguments::seed(const char* text, std::uint64_t& value) {
    // The digit test has to come first, because strtoull accepts "-1" and wraps it to 2^64 - 1.
    if (!text || !isWholeNumberText(text, false)) return false;
    errno = 0;
    const unsigned long long number = std::strtoull(text, nullptr, 10);
    if (errno != 0) return false;
    value = number;
    return true;
}

std::string ToolArguments::inputFile(const std::string& flag, const std::string& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return quoted(flag, path) + ": no such file";
    if (!fs::is_regular_file(status)) return quoted(flag, path) + ": not a regular file";
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return quoted(flag, path) + ": cannot be read (" + error.message() + ")";
    // The limit itself is allowed: with 1048576, a file of that size passes and one byte more is
    // refused.
    if (size > maxBytes)
        return quoted(flag, path) + ": " + std::to_string(size) + " bytes, more than the " +
               std::to_string(maxBytes) + " a file may have here";
    return "";
}

std::string ToolArguments::outputFile(const std::string& flag, const std::string& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return quoted(flag, path) + ": a folder, not a file";
    // A bare name such as "shot.png" has no parent path; made absolute, it gets the current folder
    // as its parent. An existing file passes too.
    fs::path folder = fs::absolute(path, error).parent_path();
    if (error || !fs::is_directory(folder, error)) return quoted(flag, path) + ": its folder does not exist";
    return "";
}

std::string ToolArguments::outputFolder(const std::string& flag, const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing path passes without a look at its parent.
    if (fs::exists(status) && !fs::is_directory(status)) return quoted(flag, path) + ": not a folder";
    return "";
}

std::string ToolArguments::inputFolder(const std::string& flag, const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(path, error)) return quoted(flag, path) + ": not a folder";
    return "";
}

std::string ToolArguments::level(const std::string& flag, int level, const std::string& levelDir) {
    std::string problem;
    // An empty path from levelFile means no level file was found, and `problem` then supplies the
    // reason.
    if (!AutoplaySession::levelFile(level, levelDir, problem).empty()) return "";
    return flag + " " + std::to_string(level) + ": " + problem;
}
