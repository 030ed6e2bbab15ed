#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tools/tool/MonkeyStep.h"

// One monkey run on a fresh DriveGame: steps from `next` (drawn at random, or a recorded
// run played again), each through the drive's own runner, checked after it runs. Stops at
// the first break. The game's lrand48 and the bot are seeded as `drive --seed` seeds them,
// so the recorded lines repeat the run under `drive`.
class Monkey {
public:
    // Some widget must take touches within this much game time after a step.
    static constexpr double ANSWER_SECONDS = 15;

    using NextStep = std::function<bool(MonkeyStep& step)>;  // false: no more steps

    struct Result {
        std::vector<MonkeyStep> steps;  // what ran, the breaking step last
        std::string breakKind;          // "" for none
        std::string problem;
        std::string breakPlace;         // the screen and open popups when it broke
        std::set<std::string> screens;
        std::set<std::string> popups;
        int kills = 0;
        int restarts = 0;
        int wins = 0;
    };

    Monkey(std::string dataDir, std::uint64_t seed, std::time_t clock) : _dataDir(std::move(dataDir)), _seed(seed), _clock(clock) {}
    Result run(const NextStep& next, bool echoLog);
    // The same break: kind, problem, the breaking step's action and where it broke. A bot
    // that fails on an open popup gives the same problem as one that fails on the board.
    static bool sameBreak(const Result& a, const Result& b);
    // The steps of a run as a drive script, with a heading of comments.
    static std::string script(const std::vector<MonkeyStep>& steps, const std::vector<std::string>& heading);

private:
    std::string _dataDir;
    std::uint64_t _seed;
    std::time_t _clock;
};
