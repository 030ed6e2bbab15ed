#pragma once

#include <map>
#include <string>

// The counters of one attempt at a level: the move budget and the moves spent, the score,
// the skill charge, the targets (key "e3", "o12" to the count asked for) and what was collected of them,
// and the verdict: 0 playing, 1 targets met, 2 out of moves, 3 lost.
struct AttemptCounters {
    int moves = 0;
    int movesUsed = 0;
    int score = 0;
    int skillCharge = 0;
    std::map<std::string, int> targets;
    std::map<std::string, int> collected;
    int verdict = 0;
};
