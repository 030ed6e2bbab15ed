#pragma once

#include <string>

#include "tools/tool/DriveGame.h"
#include "tools/tool/DriveRunner.h"
#include "tools/tool/Monkey.h"
#include "tools/tool/MonkeyChecks.h"
#include "tools/tool/MonkeyLog.h"

// The state of one Monkey::run while it goes: the game, the drive runner that plays each
// line, the checks and what has been seen.
class MonkeyRun {
public:
    MonkeyRun(const std::string& dataDir, std::uint64_t seed, std::time_t clock, bool echoLog);

    // False when the step broke something; the result says what.
    bool play(MonkeyStep step);
    Monkey::Result& result() { return _result; }

private:
    bool runLines(MonkeyStep& step);
    bool waitForAnswer(MonkeyStep& step);
    bool fail(const char* kind, const std::string& problem);
    void noteCoverage(const MonkeyStep& step);

    MonkeyLog _log;
    DriveGame _game;
    DriveRunner _runner;
    MonkeyChecks _checks;
    Monkey::Result _result;
    int _lineNumber = 0;
    bool _winOpen = false;
};
