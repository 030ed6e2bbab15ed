#pragma once

#include <string>
#include <vector>

// One action of a monkey run and the drive-script lines that repeat it (the action, then
// the game time the step runs for).
struct MonkeyStep {
    enum class Kind { START, TAP, TAP_POINT, SWAP, BOT, BACK, BACKGROUND, CLOCK, RESTART, KILL };
    Kind kind = Kind::START;
    std::vector<std::string> lines;

    bool isTap() const { return kind == Kind::TAP || kind == Kind::TAP_POINT; }
    bool reloads() const { return kind == Kind::RESTART || kind == Kind::KILL; }
};
