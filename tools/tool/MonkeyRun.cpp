/*
 * Plays the steps of one monkey run and reports the first thing that goes wrong in each. A step's
 * drive lines run between two looks at the game's data, with waits added until a widget takes
 * touches; the engine log is read before the promises are checked. Failures all go through fail,
 * which fills in the result.
 */
#include "tools/tool/MonkeyRun.h"

#include "tools/tool/DriveNodes.h"
#include "tools/tool/DriveScript.h"
#include "tools/tool/MonkeyActions.h"

// _log is the first member, so it already listens while the game is built and still listens while
// the game is destroyed.
MonkeyRun::MonkeyRun(const std::string& dataDir, std::uint64_t seed, std::time_t clock, bool echoLog)
    : _log(echoLog), _game(dataDir, clock, false), _runner(_game, "", seed) {}

// Returns false every time, so a caller can record the break and leave in one statement.
bool MonkeyRun::fail(const char* kind, const std::string& problem) {
    _result.breakKind = kind;
    _result.problem = problem;
    _result.breakPlace = DriveNodes::screenName();
    for (const std::string& popup : DriveNodes::popupNames()) _result.breakPlace += "/" + popup;
    return false;
}

bool MonkeyRun::play(MonkeyStep step) {
    _checks.before(step);
    const bool ran = runLines(step) && waitForAnswer(step);
    // Recorded even when it failed, or the script would lack the step that breaks.
    _result.steps.push_back(step);
    if (!ran) return false;
    const std::string logged = _log.takeUnexpected();
    if (!logged.empty()) return fail("log", "an unexpected log line: " + logged);
    const std::string broken = _checks.after(step);
    if (!broken.empty()) return fail("promise", broken);
    noteCoverage(step);
    return true;
}

bool MonkeyRun::runLines(MonkeyStep& step) {
    for (const std::string& text : step.lines) {
        DriveLine line;
        std::string problem;
        if (!DriveScript::parse(text, ++_lineNumber, line, problem)) {
            // No problem text means the line holds nothing to run.
            if (problem.empty()) continue;
            return fail("script", "\"" + text + "\": " + problem);
        }
        const bool reload = line.kind == DriveLine::Kind::RESTART || line.kind == DriveLine::Kind::KILL;
        if (reload) _checks.beforeReload();
        if (!_runner.runLine(line, problem)) return fail("stuck", "\"" + text + "\": " + problem);
        // Checked at once, before the step's later lines let the game run on and change its data.
        const std::string broken = reload ? _checks.reloaded(step) : "";
        if (!broken.empty()) return fail("promise", broken);
    }
    return true;
}

// Frames in steps of the step's own wait, each recorded, until some widget takes touches.
bool MonkeyRun::waitForAnswer(MonkeyStep& step) {
    const std::string screen = DriveNodes::screenName();
    if (!screen.empty()) _result.screens.insert(screen);
    // The 0.5 has to match the time in STEP_WAIT, or the limit is measured wrongly.
    for (double waited = 0; MonkeyActions::touchableWidgets().empty(); waited += 0.5) {
        if (waited >= Monkey::ANSWER_SECONDS) return fail("stuck", "no widget took touches for 15 s of game time");
        DriveLine line;
        std::string problem;
        DriveScript::parse(MonkeyActions::STEP_WAIT, ++_lineNumber, line, problem);
        _runner.runLine(line, problem);
        // Kept in the step, so a replay waits just as long.
        step.lines.push_back(std::string(MonkeyActions::STEP_WAIT) + "  # waiting for a widget that takes touches");
    }
    return true;
}

void MonkeyRun::noteCoverage(const MonkeyStep& step) {
    const std::string screen = DriveNodes::screenName();
    if (!screen.empty()) _result.screens.insert(screen);
    bool winOpen = false;
    for (const std::string& popup : DriveNodes::popupNames()) {
        _result.popups.insert(popup);
        winOpen = winOpen || popup == "GameWinLayer";
    }
    // Counts the popup's opening only: one that stays open over three steps is one win.
    if (winOpen && !_winOpen) ++_result.wins;
    _winOpen = winOpen;
    if (step.kind == MonkeyStep::Kind::KILL) ++_result.kills;
    if (step.kind == MonkeyStep::Kind::RESTART) ++_result.restarts;
}
