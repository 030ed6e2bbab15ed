#include "tools/tool/ReplayCommand.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/board/MapLayer.h"
#include "game/play/TurnReplay.h"
#include "game/playerdata/LevelFile.h"
#include "tools/tool/ToolArguments.h"

namespace {

// A level file given by path plays under the number in its name ("map_7.tmx"), else
// under this one, beyond the game's levels and their tutorials.
constexpr int LOOSE_FILE_LEVEL = 1000;

struct ReplayOptions {
    int level = 0;
    std::string levelFile;
    long seed = 1;
    std::vector<TurnReplay::Swap> swaps;
};

int usage() {
    std::fprintf(stderr,
                 "usage: sugarfall-tool replay (--level N | --level-file FILE) [--seed S] [--swap R1,C1,R2,C2]...\n");
    return 2;
}

constexpr int MAX_LEVEL = 999999;

// Cells off the grid are refused: a touch there could land on the play screen's buttons.
bool parseSwap(const char* text, TurnReplay::Swap& swap) {
    int* cells[] = {&swap.r1, &swap.c1, &swap.r2, &swap.c2};
    std::string rest = text;
    for (size_t i = 0; i < 4; ++i) {
        const size_t comma = i < 3 ? rest.find(',') : rest.size();
        if (comma == std::string::npos) return false;
        if (!ToolArguments::wholeNumber(rest.substr(0, comma).c_str(), 0, 10, *cells[i])) return false;
        rest.erase(0, comma == rest.size() ? comma : comma + 1);
    }
    return true;
}

bool parseOption(const char* flag, const char* value, ReplayOptions& options) {
    long long seed = 0;
    TurnReplay::Swap swap;
    if (std::strcmp(flag, "--level") == 0) return ToolArguments::wholeNumber(value, 1, MAX_LEVEL, options.level);
    if (std::strcmp(flag, "--level-file") == 0) {
        options.levelFile = value;
        return *value != '\0';
    }
    if (std::strcmp(flag, "--seed") == 0 && ToolArguments::wholeNumber(value, LONG_MIN, LONG_MAX, seed)) {
        options.seed = static_cast<long>(seed);
        return true;
    }
    if (std::strcmp(flag, "--swap") != 0 || !parseSwap(value, swap)) return false;
    options.swaps.push_back(swap);
    return true;
}

bool parseOptions(int argc, char** argv, ReplayOptions& options) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc || !parseOption(argv[i], argv[i + 1], options)) return false;
    }
    return (options.level > 0) != !options.levelFile.empty();
}

int levelOfFile(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::string prefix = "map_";
    const std::string suffix = ".tmx";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return LOOSE_FILE_LEVEL;
    }
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return LOOSE_FILE_LEVEL;
    const int level = std::stoi(digits);
    return level > 0 ? level : LOOSE_FILE_LEVEL;
}

// Saved progress of the replay lives in a folder of its own, so the player's is never
// read or written and every replay starts from the same defaults.
std::string freshSettingsFolder() {
    char pattern[] = "/tmp/sugarfall-replay-XXXXXX";
    return mkdtemp(pattern) ? std::string(pattern) : std::string();
}

int play(const ReplayOptions& options, int level) {
    TurnReplay replay;
    bool settled = replay.start(level, options.seed);
    if (!replay.scene()) {
        std::fprintf(stderr, "replay: the play scene of level %d could not be built\n", level);
        return 1;
    }
    // An empty board would "settle" at once; the reader has logged the file and the problem.
    if (!replay.board() || !replay.board()->isLevelLoaded()) {
        std::fprintf(stderr, "replay: level %d could not be read from \"%s\"\n", level, LevelFile::path(level).c_str());
        return 1;
    }
    std::printf("%s\n", replay.snapshot("start", nullptr, settled).c_str());
    for (const TurnReplay::Swap& swap : options.swaps) {
        bool done = replay.swap(swap);
        settled = settled && done;
        std::printf("%s\n", replay.snapshot("turn", &swap, done).c_str());
    }
    std::fflush(stdout);
    return settled ? 0 : 1;
}

// The level to play, its file given by path or by number checked before anything is built;
// 0 after the line that says what is wrong.
int levelToPlay(const ReplayOptions& options) {
    if (options.levelFile.empty()) {
        const std::string problem = ToolArguments::level("--level", options.level);
        if (problem.empty()) return options.level;
        std::fprintf(stderr, "replay: %s\n", problem.c_str());
        return 0;
    }
    const std::string problem = ToolArguments::inputFile("--level-file", options.levelFile);
    if (!problem.empty()) {
        std::fprintf(stderr, "replay: %s\n", problem.c_str());
        return 0;
    }
    std::error_code error;
    const std::string path = std::filesystem::absolute(options.levelFile, error).lexically_normal().string();
    const int level = levelOfFile(path);
    LevelFile::setPath(level, path);
    return level;
}

}  // namespace

int runReplayCommand(int argc, char** argv) {
    ReplayOptions options;
    if (!parseOptions(argc, argv, options)) return usage();
    const int level = levelToPlay(options);
    if (level == 0) return 2;
    const std::string settings = freshSettingsFolder();
    if (settings.empty()) {
        std::fprintf(stderr, "replay: no temporary folder for the replay's saved settings\n");
        return 1;
    }
    eng::HeadlessPlatform platform;
    eng::SettingsStore::getInstance()->setDirectory(settings);
    eng::FileReader::getInstance()->addSearchPath("res");
    int result = play(options, level);
    eng::Director::reset();
    eng::SettingsStore::reset();
    std::filesystem::remove_all(settings);
    return result;
}
