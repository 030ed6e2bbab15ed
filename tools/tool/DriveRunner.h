#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/tool/DriveBot.h"
#include "tools/tool/DriveScript.h"

class DriveGame;

// Runs the lines of a drive script on a DriveGame, printing the JSON lines of `state` and
// `text` on standard output. The game starts at the first line that is neither `set` nor
// `clock`; the game's random numbers are seeded once, right after that start. The first
// line that fails prints {"line":N,"error":"..."} on standard error and ends the run.
class DriveRunner {
public:
    DriveRunner(DriveGame& game, std::string outDir, std::uint64_t seed);

    // False when a line failed.
    bool run(const std::vector<DriveLine>& lines);
    // One line; false with `problem` (nothing printed) when it fails.
    bool runLine(const DriveLine& line, std::string& problem);

private:
    bool runInput(const DriveLine& line, std::string& problem);
    bool runLifecycle(const DriveLine& line, std::string& problem);
    bool waitFor(const std::string& name, double seconds, bool present, std::string& problem);
    bool tapPath(const std::string& path, std::string& problem);
    bool printText(const DriveLine& line, std::string& problem);
    bool shot(const std::string& name, std::string& problem);
    bool shots(const DriveLine& line, std::string& problem);
    bool ensureStarted(std::string& problem);

    DriveGame& _game;
    std::string _outDir;
    std::uint64_t _seed;
    DriveBot _bot;
};
