/*
 * Reads a drive script and turns its lines into DriveLine records, checking as much as can be
 * known without running the game. Each line loses its comment, is split into words and goes to the
 * parser of its command, which sets the kind and fills in name, value, numbers or date. The order
 * of `numbers` is what DriveRunner later indexes, so the two must agree. Reading stops at the
 * first bad line, with path and line number in the message, so a faulty script is refused as a
 * whole.
 */
#include "tools/tool/DriveScript.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "tools/tool/DrivePath.h"
#include "tools/tool/SavedKeys.h"

namespace {

using Kind = DriveLine::Kind;

// The message in readPoints names both sizes as text and has to follow a change here.
constexpr double SCREEN_WIDTH = 640;
constexpr double SCREEN_HEIGHT = 1136;

// Commands that take no arguments; parseArguments looks here first and refuses extra words.
const std::map<std::string, Kind> PLAIN = {
    {"background", Kind::BACKGROUND}, {"foreground", Kind::FOREGROUND}, {"restart", Kind::RESTART},
    {"kill", Kind::KILL}, {"state", Kind::STATE},
};

// The line without its comment; false when a double quote is left open.
bool stripComment(const std::string& text, std::string& out) {
    // A '#' inside quotes belongs to the text: `set k "a # b" # note` keeps everything up to the
    // second '#'. Quotes in the comment itself are not counted, as the loop has ended by then.
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (c == '#' && !quoted) break;
        out += c;
    }
    return !quoted;
}

// Words split at blanks; a double-quoted word may hold blanks and loses its quotes.
std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        // The cast matters because std::isspace is undefined for negative char values, which bytes
        // beyond ASCII can be.
        if (std::isspace(static_cast<unsigned char>(text[i]))) { ++i; continue; }
        if (text[i] == '"') {
            size_t end = text.find('"', i + 1);
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Carriage returns go too, so a script with Windows line ends leaves none at the end of a value.
std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool readNumber(const std::string& text, double& value) {
    char* end = nullptr;
    // strtod stops at the first character it cannot use, so the test for the terminating zero
    // below refuses "12px". Exponents pass ("1e3" is 1000), while "inf", "nan" and overflowing
    // numbers fail the isfinite test. `value` is written even when the result is false.
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(value);
}

bool readSeconds(const std::string& text, double& seconds, std::string& problem) {
    // Both ends are allowed; 0 makes `until` and `gone` test once without running a frame.
    if (readNumber(text, seconds) && seconds >= 0 && seconds <= DriveScript::MAX_SECONDS) return true;
    problem = "\"" + text + "\" is not a number of seconds from 0 to 86400";
    return false;
}

// Design coordinates, x then y, within the screen.
bool readPoints(const std::vector<std::string>& words, DriveLine& line, std::string& problem) {
    for (size_t i = 1; i < words.size(); ++i) {
        double value = 0;
        // Word 0 is the command, so odd positions are x and even ones y: in "drag 10 20 600 1100",
        // 10 and 600 are held against the width, 20 and 1100 against the height. The limits
        // themselves are allowed.
        const double limit = i % 2 == 1 ? SCREEN_WIDTH : SCREEN_HEIGHT;
        if (!readNumber(words[i], value) || value < 0 || value > limit) {
            problem = "\"" + words[i] + "\" is not a coordinate on the 640 x 1136 screen";
            return false;
        }
        line.numbers.push_back(value);
    }
    return true;
}

bool readCells(const std::vector<std::string>& words, DriveLine& line, std::string& problem) {
    for (size_t i = 1; i < words.size(); ++i) {
        double value = 0;
        // Comparing with the floor refuses fractions such as 2.5, so the runner's cast to int
        // loses nothing.
        if (!readNumber(words[i], value) || value != std::floor(value) || value < 0 || value > 10) {
            problem = "\"" + words[i] + "\" is not a row or column from 0 to 10";
            return false;
        }
        line.numbers.push_back(value);
    }
    // Row distance plus column distance: from 3 4 to 3 5 gives 1 and passes, the diagonal 3 4 to 4
    // 5 gives 2, and a cell with itself gives 0. Four numbers must be present, so the caller
    // checks the word count first.
    const double apart = std::fabs(line.numbers[0] - line.numbers[2]) + std::fabs(line.numbers[1] - line.numbers[3]);
    if (apart != 1) problem = "a swap goes from a cell to one of its four neighbours";
    // Relies on `problem` having been empty on entry.
    return problem.empty();
}

// True means failure, the opposite of the read functions. The counts include the command word, so
// "wait SECONDS" is 2.
bool wrongCount(const std::vector<std::string>& words, size_t low, size_t high, const char* usage,
                std::string& problem) {
    if (words.size() >= low && words.size() <= high) return false;
    problem = std::string("usage: ") + usage;
    return true;
}

bool checkShotName(const std::string& name, std::string& problem) {
    if (DriveScript::isSafeName(name)) return true;
    problem = "shot name \"" + name + "\" may hold only letters, digits, '_', '-' and '.' (not first)";
    return false;
}

}  // namespace

bool DriveScript::read(const std::string& path, std::vector<DriveLine>& lines, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = path + ": cannot be read";
        return false;
    }
    bool started = false;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        DriveLine line;
        line.line = number;
        std::string why;
        if (!parseLine(text, line, why)) {
            // An empty reason marks a blank or comment line, which is skipped but still counted,
            // so later line numbers match the file.
            if (why.empty()) continue;
            problem = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        // Settings are written before the game launches, so one after a launching line is refused:
        // set, clock, set, wait passes, but a further set after the wait does not.
        if (line.kind == Kind::SET && started) {
            problem = path + ":" + std::to_string(number) + ": set comes before the first frame (only clock may precede it)";
            return false;
        }
        // Stays true once a line other than set or clock has been read, mirroring when DriveRunner
        // launches the game.
        started = started || (line.kind != Kind::SET && line.kind != Kind::CLOCK_BY && line.kind != Kind::CLOCK_AT);
        lines.push_back(line);
    }
    return true;
}

// For a single line from elsewhere than a file. The order of `set` lines is not checked here, and
// a line without a command gives false with an empty `problem`.
bool DriveScript::parse(const std::string& text, int number, DriveLine& line, std::string& problem) {
    line.line = number;
    return parseLine(text, line, problem);
}

// False with an empty problem for a line with no command.
bool DriveScript::parseLine(const std::string& text, DriveLine& line, std::string& problem) {
    std::string bare;
    if (!stripComment(text, bare)) {
        problem = "a double quote is not closed";
        return false;
    }
    std::vector<std::string> words = splitWords(bare);
    if (words.empty()) return false;
    // The raw text after the command is kept beside the words because splitting loses the blanks:
    // in `set k a  b` the value needs both of them.
    const std::string rest = trim(trim(bare).substr(words[0].size()));
    return parseArguments(words, rest, line, problem);
}

bool DriveScript::parseArguments(const std::vector<std::string>& words, const std::string& rest, DriveLine& line,
                                 std::string& problem) {
    const std::string& command = words[0];
    auto plain = PLAIN.find(command);
    if (plain != PLAIN.end()) {
        line.kind = plain->second;
        if (words.size() == 1) return true;
        problem = command + " takes nothing after it";
        return false;
    }
    if (command == "set") return parseSet(words, rest, line, problem);
    if (command == "wait" || command == "until" || command == "gone") return parseWaiting(words, line, problem);
    if (command == "tap" || command == "drag" || command == "swap" || command == "bot") return parseMotion(words, line, problem);
    if (command == "clock") return parseClock(words, line, problem);
    if (command == "shots") return parseShots(words, line, problem);
    if (command == "key") {
        line.kind = Kind::KEY_BACK;
        if (words.size() == 2 && words[1] == "back") return true;
        problem = "usage: key back";
        return false;
    }
    if (command == "shot" || command == "text") {
        line.kind = command == "shot" ? Kind::SHOT : Kind::TEXT;
        if (wrongCount(words, 2, 2, command == "shot" ? "shot NAME" : "text PATH", problem)) return false;
        line.name = words[1];
        // A shot name becomes a file name and a text path is looked up on stage, so each has its
        // own check.
        return line.kind == Kind::SHOT ? checkShotName(line.name, problem) : DrivePath::check(line.name, problem);
    }
    problem = "unknown command \"" + command + "\"";
    return false;
}

// shots NAME COUNT [EVERY]: COUNT pictures, EVERY frames apart (1: every frame).
bool DriveScript::parseShots(const std::vector<std::string>& words, DriveLine& line, std::string& problem) {
    line.kind = Kind::SHOTS;
    if (wrongCount(words, 3, 4, "shots NAME COUNT [EVERY]", problem)) return false;
    line.name = words[1];
    if (!checkShotName(line.name, problem)) return false;
    for (size_t i = 2; i < words.size(); ++i) {
        double value = 0;
        // The same limit holds for COUNT and EVERY.
        if (!readNumber(words[i], value) || value < 1 || value > MAX_SHOTS || value != std::floor(value)) {
            problem = "\"" + words[i] + "\" is not a whole number from 1 to " + std::to_string(MAX_SHOTS);
            return false;
        }
        line.numbers.push_back(value);
    }
    // DriveRunner reads both numbers, so the default is filled in here: "shots fall 10" becomes
    // {10, 1}.
    if (line.numbers.size() == 1) line.numbers.push_back(1);
    return true;
}

bool DriveScript::parseSet(const std::vector<std::string>& words, const std::string& rest, DriveLine& line,
                           std::string& problem) {
    line.kind = Kind::SET;
    if (wrongCount(words, 3, 1000, "set KEY VALUE", problem)) return false;
    line.name = words[1];
    // The value is everything after the key, not just the third word, so it may hold blanks
    // without quotes.
    std::string value = trim(rest.substr(rest.find(words[1]) + words[1].size()));
    // One outer pair of quotes is removed after trimming, which lets a quoted value keep blanks at
    // its ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    line.value = value;
    return SavedKeys::check(line.name, line.value, problem);
}

bool DriveScript::parseWaiting(const std::vector<std::string>& words, DriveLine& line, std::string& problem) {
    // The default serves `until` and `gone`; `wait` must give its own number.
    double seconds = DEFAULT_UNTIL_SECONDS;
    if (words[0] == "wait") {
        line.kind = Kind::WAIT;
        if (wrongCount(words, 2, 2, "wait SECONDS", problem) || !readSeconds(words[1], seconds, problem)) return false;
    } else {
        line.kind = words[0] == "until" ? Kind::UNTIL : Kind::GONE;
        if (wrongCount(words, 2, 3, "until|gone NAME [SECONDS]", problem)) return false;
        if (words.size() == 3 && !readSeconds(words[2], seconds, problem)) return false;
        line.name = words[1];
    }
    // Seconds land in the first number for all three commands, where the runner reads them.
    line.numbers.push_back(seconds);
    return true;
}

bool DriveScript::parseMotion(const std::vector<std::string>& words, DriveLine& line, std::string& problem) {
    const std::string& command = words[0];
    // One argument means a path, two a point, so "tap 100" looks for a node named 100.
    if (command == "tap" && words.size() == 2) {
        line.kind = Kind::TAP_PATH;
        line.name = words[1];
        return DrivePath::check(line.name, problem);
    }
    if (command == "tap") {
        line.kind = Kind::TAP_AT;
        return !wrongCount(words, 3, 3, "tap PATH | tap X Y", problem) && readPoints(words, line, problem);
    }
    if (command == "drag") {
        line.kind = Kind::DRAG;
        return !wrongCount(words, 5, 5, "drag X1 Y1 X2 Y2", problem) && readPoints(words, line, problem);
    }
    if (command == "swap") {
        line.kind = Kind::SWAP;
        return !wrongCount(words, 5, 5, "swap R1 C1 R2 C2", problem) && readCells(words, line, problem);
    }
    line.kind = Kind::BOT;
    if (wrongCount(words, 1, 2, "bot [N]", problem)) return false;
    // -1 stands for no count given and is passed on to the bot as it is.
    double moves = -1;
    if (words.size() == 2 && (!readNumber(words[1], moves) || moves < 1 || moves > 10000 || moves != std::floor(moves))) {
        problem = "\"" + words[1] + "\" is not a number of moves from 1";
        return false;
    }
    line.numbers.push_back(moves);
    return true;
}

bool DriveScript::parseClock(const std::vector<std::string>& words, DriveLine& line, std::string& problem) {
    // A date holds a blank, so unquoted it makes three words and gets the usage message.
    if (wrongCount(words, 2, 2, "clock +SECONDS | clock \"YYYY-MM-DD HH:MM:SS\"", problem)) return false;
    const std::string& when = words[1];
    double seconds = 0;
    // The sign is what marks a shift: "+90" moves the clock 90 seconds on and "-60" a minute back,
    // while a bare "90" is tried as a date and refused.
    if (!when.empty() && (when[0] == '+' || when[0] == '-') && readNumber(when, seconds)) {
        line.kind = Kind::CLOCK_BY;
        line.numbers.push_back(seconds);
        return true;
    }
    line.kind = Kind::CLOCK_AT;
    if (parseDate(when, line.when)) return true;
    problem = "\"" + when + "\" is neither +SECONDS nor a date \"YYYY-MM-DD HH:MM:SS\"";
    return false;
}

bool DriveScript::parseDate(const std::string& text, std::time_t& when) {
    std::tm t{};
    char rest = 0;
    // The final %c catches anything after the seconds: it would make the count 7, so exactly 6
    // means a complete date with nothing behind it.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                    &t.tm_sec, &rest) != 6)
        return false;
    // Kept because mktime rewrites `t` in place. For 2023-02-30 it yields 2 March, and the month
    // no longer matches. Seconds need no comparison, since a value such as 60 carries into the
    // minute, which is compared.
    const std::tm asked = t;
    // struct tm counts years from 1900 and months from 0.
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    // A negative value makes mktime work out itself whether summer time applies to that local
    // time.
    t.tm_isdst = -1;
    when = std::mktime(&t);
    // mktime moves a 30 February on to March: such a date is refused.
    return when != -1 && t.tm_year + 1900 == asked.tm_year && t.tm_mon + 1 == asked.tm_mon &&
           t.tm_mday == asked.tm_mday && t.tm_hour == asked.tm_hour && t.tm_min == asked.tm_min;
}

bool DriveScript::isSafeName(const std::string& name) {
    // Refusing a leading dot rules out ".." and, with no slash allowed below, keeps the picture
    // directly in the output folder. The runner appends ".png", and for `shots` a number, to at
    // most 100 characters.
    if (name.empty() || name[0] == '.' || name.size() > 100) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}
