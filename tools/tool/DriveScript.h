#pragma once

#include <ctime>
#include <string>
#include <vector>

// One command of a drive script (docs/tools.md lists them).
struct DriveLine {
    enum class Kind {
        SET, WAIT, UNTIL, GONE, TAP_PATH, TAP_AT, DRAG, SWAP, BOT, KEY_BACK, BACKGROUND, FOREGROUND,
        CLOCK_BY, CLOCK_AT, RESTART, KILL, SHOT, SHOTS, TEXT, STATE,
    };
    int line = 0;  // in the file, from 1
    Kind kind = Kind::STATE;
    std::string name;   // set's key, until's and gone's node, tap's and text's path, shot's name
    std::string value;  // set's value
    std::vector<double> numbers;  // shots: the count, then the frames from one to the next
    std::time_t when = 0;  // clock "..."
};

// Reads a drive script: one command a line, `#` (outside double quotes) starts a comment,
// blank lines are skipped. Every argument is checked here, so that a run never stops half
// way on a typing error: a line that does not parse fails the whole script.
class DriveScript {
public:
    static constexpr double DEFAULT_UNTIL_SECONDS = 30;
    // The wall clock a run starts at unless told otherwise (drive --clock).
    static constexpr const char* DEFAULT_CLOCK = "2027-01-04 09:00:00";
    // The longest wait a line may ask for, in game seconds (a day).
    static constexpr double MAX_SECONDS = 86400;
    // The most pictures one `shots` line takes: their numbers keep three digits.
    static constexpr int MAX_SHOTS = 999;

    // False with `problem` ("FILE:LINE: what is wrong") when the file cannot be read or a
    // line does not parse.
    static bool read(const std::string& path, std::vector<DriveLine>& lines, std::string& problem);
    // One line of a script as read() reads it; false with an empty problem for a line with
    // no command.
    static bool parse(const std::string& text, int number, DriveLine& line, std::string& problem);
    // Local time "YYYY-MM-DD HH:MM:SS" (a real date) to seconds since the epoch.
    static bool parseDate(const std::string& text, std::time_t& when);
    // A shot's name: letters, digits, '_', '-' and '.', not starting with '.'; nothing that
    // could leave the output folder.
    static bool isSafeName(const std::string& name);

private:
    static bool parseLine(const std::string& text, DriveLine& line, std::string& problem);
    static bool parseArguments(const std::vector<std::string>& words, const std::string& rest, DriveLine& line,
                               std::string& problem);
    static bool parseMotion(const std::vector<std::string>& words, DriveLine& line, std::string& problem);
    static bool parseWaiting(const std::vector<std::string>& words, DriveLine& line, std::string& problem);
    static bool parseClock(const std::vector<std::string>& words, DriveLine& line, std::string& problem);
    static bool parseShots(const std::vector<std::string>& words, DriveLine& line, std::string& problem);
    static bool parseSet(const std::vector<std::string>& words, const std::string& rest, DriveLine& line,
                         std::string& problem);
};
