/*
 * Plays steps until the source runs out or play() returns false, compares two results, and writes
 * steps out as script text.
 */
#include "tools/tool/Monkey.h"

#include "tools/tool/MonkeyRun.h"

Monkey::Result Monkey::run(const NextStep& next, bool echoLog) {
    MonkeyRun run(_dataDir, _seed, _clock, echoLog);
    MonkeyStep step;
    while (next(step) && run.play(step)) {
    }
    return std::move(run.result());
}

bool Monkey::sameBreak(const Result& a, const Result& b) {
    if (a.breakKind != b.breakKind || a.problem != b.problem || a.breakPlace != b.breakPlace) return false;
    if (a.steps.empty() || b.steps.empty()) return a.steps.empty() && b.steps.empty();
    // Both lists hold a step here, so back() is valid. Only the first line is compared: two
    // background steps with different waits still match.
    return a.steps.back().kind == b.steps.back().kind && a.steps.back().lines.front() == b.steps.back().lines.front();
}

std::string Monkey::script(const std::vector<MonkeyStep>& steps, const std::vector<std::string>& heading) {
    std::string out;
    for (const std::string& line : heading) out += "# " + line + "\n";
    for (const MonkeyStep& step : steps) {
        for (const std::string& line : step.lines) out += line + "\n";
    }
    return out;
}
