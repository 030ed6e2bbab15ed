/*
 * Runs a scripted session of the whole game. The command line, the paths, the start date and the
 * script are all checked before a data folder is made or the game is launched, so bad input ends
 * with 2 and leaves no scratch folder behind. Failures after that point end with 1. runScript owns
 * the game for the length of the run, and the scratch folder is removed once it has returned.
 */
#include "tools/tool/DriveCommand.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileReader.h"
#include "game/playerdata/LevelFile.h"
#include "tools/tool/DriveGame.h"
#include "tools/tool/DriveRunner.h"
#include "tools/tool/DriveScript.h"
#include "tools/tool/ToolArguments.h"

namespace {

// --script has no default and must be given. An empty `data` asks for a scratch folder, and an
// empty `levelDir` leaves the level files as they are.
struct DriveOptions {
    std::string script;
    std::string out = ".";
    std::string data;
    std::string levelDir;
    std::string clock = DriveScript::DEFAULT_CLOCK;
    std::uint64_t seed = 1;
};

int usage() {
    std::fprintf(stderr,
                 "usage: sugarfall-tool drive --script FILE [--out DIR] [--data DIR] [--level-dir DIR]\n"
                 "                            [--clock \"YYYY-MM-DD HH:MM:SS\"] [--seed S]\n");
    return 2;
}

bool parseOptions(int argc, char** argv, DriveOptions& options) {
    for (int i = 1; i < argc; i += 2) {
        // Refuses a flag without a value and an empty value alike, so an empty option later on can
        // only mean that it was not given.
        if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--script") options.script = value;
        else if (flag == "--out") options.out = value;
        else if (flag == "--data") options.data = value;
        else if (flag == "--level-dir") options.levelDir = value;
        else if (flag == "--clock") options.clock = value;
        else if (flag != "--seed" || !ToolArguments::seed(value.c_str(), options.seed)) return false;
    }
    return !options.script.empty();
}

// Looks through the script beforehand because DriveGame has to be told at construction whether it
// will draw.
bool wantsPictures(const std::vector<DriveLine>& lines) {
    for (const DriveLine& line : lines) {
        if (line.kind == DriveLine::Kind::SHOT || line.kind == DriveLine::Kind::SHOTS) return true;
    }
    return false;
}

// Every map_<n>.tmx of the folder plays as level n.
bool useLevelDir(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Made absolute first, so the level paths registered below do not depend on the working
    // directory.
    const fs::path folder = fs::absolute(dir, error);
    if (error || !fs::is_directory(folder, error)) return false;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        int level = 0;
        char rest = 0;
        // sscanf alone is too lenient: it also takes "map_07.tmx" and "map_7.tmx.bak" as level 7.
        // Building the name again from the number and comparing lets just "map_7.tmx" through. The
        // last test drops "map_0.tmx" and negative numbers, which would pass that comparison.
        if (std::sscanf(name.c_str(), "map_%d.tm%c", &level, &rest) == 2 && rest == 'x' &&
            name == "map_" + std::to_string(level) + ".tmx" && level > 0)
            LevelFile::setPath(level, entry.path().string());
    }
    return true;
}

// A folder of its own unless one is given, so that a run never touches the player's saves.
bool dataFolder(DriveOptions& options, bool& scratch) {
    // `scratch` tells the caller whether the folder is its own to delete; a folder given with
    // --data is kept after the run.
    scratch = options.data.empty();
    if (!scratch) return true;
    char pattern[] = "/tmp/sugarfall-drive-XXXXXX";
    if (!mkdtemp(pattern)) return false;
    options.data = pattern;
    return true;
}

// What is wrong with the files and folders given, before anything is read or made.
std::string checkPaths(const DriveOptions& options) {
    // Each later check runs only while no problem has been found, so the first one is the one
    // reported.
    std::string problem = ToolArguments::inputFile("--script", options.script, ToolArguments::MAX_TEXT_BYTES);
    if (problem.empty()) problem = ToolArguments::outputFolder("--out", options.out);
    if (problem.empty() && !options.data.empty()) problem = ToolArguments::outputFolder("--data", options.data);
    if (problem.empty() && !options.levelDir.empty()) problem = ToolArguments::inputFolder("--level-dir", options.levelDir);
    return problem;
}

int runScript(const DriveOptions& options, const std::vector<DriveLine>& lines, std::time_t clock) {
    // A local object, so the game is shut down when this function returns and before the caller
    // deletes the data folder.
    DriveGame game(options.data, clock, wantsPictures(lines));
    std::string problem;
    if (!game.ready(problem)) {
        std::fprintf(stderr, "drive: %s\n", problem.c_str());
        return 1;
    }
    DriveRunner runner(game, options.out, options.seed);
    return runner.run(lines) ? 0 : 1;
}

}  // namespace

int runDriveCommand(int argc, char** argv) {
    DriveOptions options;
    if (!parseOptions(argc, argv, options)) return usage();
    const std::string wrongPath = checkPaths(options);
    if (!wrongPath.empty()) {
        std::fprintf(stderr, "drive: %s\n", wrongPath.c_str());
        return 2;
    }
    std::time_t clock = 0;
    if (!DriveScript::parseDate(options.clock, clock)) {
        std::fprintf(stderr, "drive: --clock \"%s\" is not a date \"YYYY-MM-DD HH:MM:SS\"\n", options.clock.c_str());
        return 2;
    }
    std::vector<DriveLine> lines;
    std::string problem;
    if (!DriveScript::read(options.script, lines, problem)) {
        std::fprintf(stderr, "drive: %s\n", problem.c_str());
        return 2;
    }
    // Done after the script has been read, because it changes which files the levels are loaded
    // from for the rest of the process.
    if (!options.levelDir.empty() && !useLevelDir(options.levelDir)) {
        std::fprintf(stderr, "drive: --level-dir %s is not a folder\n", options.levelDir.c_str());
        return 2;
    }
    bool scratch = false;
    if (!dataFolder(options, scratch)) {
        std::fprintf(stderr, "drive: no scratch folder for the player's data\n");
        return 1;
    }
    // The status is kept while the folder is removed; a failed removal does not change the result
    // of the run.
    const int status = runScript(options, lines, clock);
    std::error_code ignored;
    if (scratch) std::filesystem::remove_all(options.data, ignored);
    return status;
}
