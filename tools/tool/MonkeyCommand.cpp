/*
 * Plays the game at random from a seed and, when a step breaks something, writes a drive script
 * meant to repeat the break. The --data folder is copied before the run changes it, because the
 * confirming replay and the shrinking both have to start from the folder as it was. The random run
 * and its replays go through the same Monkey::run and differ only in the callback that hands out
 * the steps. The exit status is 0 for a run without a break, 1 for a break or no scratch folder,
 * and 2 for bad arguments.
 */
#include "tools/tool/MonkeyCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/tool/DriveScript.h"
#include "tools/tool/JsonText.h"
#include "tools/tool/Monkey.h"
#include "tools/tool/MonkeyActions.h"
#include "tools/tool/ToolArguments.h"

namespace {

constexpr long MAX_STEPS = 100000000;
// Shrinking tries this many shorter scripts at most, within this much wall time.
constexpr int SHRINK_TRIES = 10;
// The time is looked at only between replays, so one long replay can run past it.
constexpr double SHRINK_SECONDS = 60;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long steps = 1000;
    // 0 never asks for a kill. With 50, a kill is due at steps 50, 100 and so on, the start step
    // counting as 0.
    long killEvery = 0;
    std::string out = ".";
    // When empty, the run plays in a scratch folder that is deleted at the end.
    std::string data;
    std::string dataAtStart;  // a copy of --data as the run found it; replays start from it
};

int usage() {
    std::fprintf(stderr, "usage: sugarfall-tool monkey --seed N --steps K [--kill-every M] [--out DIR] [--data DIR]\n");
    return 2;
}

// A number out of range fails its own condition and falls through to the last else, so a bad value
// is refused in the same way as an unknown flag.
bool parseFlag(const std::string& flag, const std::string& value, MonkeyOptions& options) {
    long long number = 0;
    if (flag == "--out") options.out = value;
    else if (flag == "--data") options.data = value;
    else if (flag == "--seed") return ToolArguments::seed(value.c_str(), options.seed);
    else if (flag == "--steps" && ToolArguments::wholeNumber(value.c_str(), 1, MAX_STEPS, number)) options.steps = static_cast<long>(number);
    else if (flag == "--kill-every" && ToolArguments::wholeNumber(value.c_str(), 0, MAX_STEPS, number)) options.killEvery = static_cast<long>(number);
    else return false;
    return true;
}

bool parseOptions(int argc, char** argv, MonkeyOptions& options) {
    bool seeded = false;
    bool counted = false;
    for (int i = 1; i < argc; i += 2) {
        // Arguments go in pairs, so a last flag without a value is refused, and so is an empty
        // value. A flag given twice keeps its last value.
        if (i + 1 >= argc || argv[i + 1][0] == '\0' || !parseFlag(argv[i], argv[i + 1], options)) return false;
        seeded = seeded || std::string(argv[i]) == "--seed";
        counted = counted || std::string(argv[i]) == "--steps";
    }
    // Both flags must be given even though the options hold defaults for them.
    return seeded && counted;
}

std::string scratchFolder() {
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/sugarfall-monkey-XXXXXX";
    return mkdtemp(pattern) ? pattern : "";
}

// One fixed start date for the random run and its replays, so a break does not depend on the day
// the tool is used.
std::time_t defaultClock() {
    std::time_t clock = 0;
    DriveScript::parseDate(DriveScript::DEFAULT_CLOCK, clock);
    return clock;
}

// What `from` holds copied into `to`; false (nothing needed) when `from` is empty.
bool copyFolder(const std::string& from, const std::string& to) {
    std::error_code error;
    if (from.empty() || to.empty()) return false;
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    return !error;
}

// A recorded run played again on a fresh scratch folder (a copy of --data as it was).
Monkey::Result replay(const MonkeyOptions& options, const std::vector<MonkeyStep>& steps) {
    const std::string folder = scratchFolder();
    // Without --data there is nothing to copy, and the replay starts from an empty folder just as
    // the random run did.
    copyFolder(options.dataAtStart, folder);
    size_t next = 0;
    auto recorded = [&](MonkeyStep& step) {
        if (next == steps.size()) return false;
        step = steps[next++];
        return true;
    };
    // The drive runner is seeded too, so the replay needs the seed of the recorded run as well as
    // its steps.
    Monkey::Result result = Monkey(folder, options.seed, defaultClock()).run(recorded, false);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

// Drops ever smaller runs of steps from the front (the start step stays) while the same
// break still comes (Monkey::sameBreak), within SHRINK_TRIES and SHRINK_SECONDS.
std::vector<MonkeyStep> shrink(const MonkeyOptions& options, std::vector<MonkeyStep> steps, const Monkey::Result& broken) {
    const auto began = std::chrono::steady_clock::now();
    size_t chunk = steps.size() / 2;
    for (int tries = 0; tries < SHRINK_TRIES && chunk > 0; ++tries) {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - began;
        // Also true when the chunk would take every step after the start. Halving uses up a try,
        // and once the time is spent each pass only halves until the loop ends.
        if (spent.count() > SHRINK_SECONDS || chunk + 1 >= steps.size()) {
            chunk /= 2;
            continue;
        }
        std::vector<MonkeyStep> shorter(steps.begin(), steps.begin() + 1);
        // With 100 steps the chunk is 50: the start step and the last 49 stay. If those 50 still
        // break, a chunk of 50 is too large for them, so it becomes 25 and the next try plays 25
        // steps.
        shorter.insert(shorter.end(), steps.begin() + 1 + static_cast<long>(chunk), steps.end());
        Monkey::Result again = replay(options, shorter);
        // Takes the steps as the replay recorded them, with any waits it had to add, and keeps the
        // chunk size for another cut. A replay that does not break the same way leaves the steps
        // alone and halves the chunk.
        if (Monkey::sameBreak(again, broken)) steps = again.steps;
        else chunk /= 2;
    }
    return steps;
}

std::string names(const std::set<std::string>& set) {
    std::string out;
    for (const std::string& name : set) out += (out.empty() ? "" : ",") + JsonText::quote(name);
    return "[" + out + "]";
}

// What came of writing the script: its path (empty when the file failed), whether a replay of the
// full run broke the same way, and the steps left after shrinking.
struct Breakage {
    std::string script;
    bool repeats = false;
    size_t scriptSteps = 0;
};

// The script's heading: the break and the command that repeats it.
std::vector<std::string> heading(const MonkeyOptions& options, const Monkey::Result& result) {
    const std::string seed = std::to_string(options.seed);
    // The run plays in the --data folder itself and changes it, so the command names a copy and
    // not the folder.
    const std::string data = options.data.empty() ? "" : " --data COPY";
    std::vector<std::string> lines{"sugarfall-tool monkey --seed " + seed + ": " + result.problem + " (on " + result.breakPlace + ")"};
    if (!data.empty()) lines.push_back("COPY: a copy of " + options.data + " as the run found it");
    lines.push_back("repeat: sugarfall-tool drive --seed " + seed + data + " --script monkey-" + seed + ".drive");
    return lines;
}

// Writes DIR/monkey-SEED.drive after playing the run again (from a copy of --data as it was)
// to see that the script repeats the break, and shrinking it.
Breakage writeScript(const MonkeyOptions& options, const Monkey::Result& result) {
    Breakage breakage;
    std::vector<MonkeyStep> steps = result.steps;
    // When --data was given but could not be copied, a replay would start from other data and
    // prove nothing. The full script is then written with repeats left false.
    if (options.data.empty() || !options.dataAtStart.empty()) {
        breakage.repeats = Monkey::sameBreak(replay(options, steps), result);
        if (breakage.repeats) steps = shrink(options, steps, result);
    }
    breakage.scriptSteps = steps.size();
    std::error_code error;
    std::filesystem::create_directories(options.out, error);
    breakage.script = options.out + "/monkey-" + std::to_string(options.seed) + ".drive";
    std::ofstream file(breakage.script);
    file << Monkey::script(steps, heading(options, result));
    // A folder that could not be created shows up here too, since the file in it does not open.
    if (!file) breakage.script = "";
    return breakage;
}

// A null breakage means the run did not break. "steps" counts what the random run played,
// "scriptSteps" what is left in the script.
void printSummary(const MonkeyOptions& options, const Monkey::Result& result, const Breakage* breakage) {
    std::string out = "{\"seed\":" + std::to_string(options.seed) + ",\"steps\":" + std::to_string(result.steps.size());
    out += ",\"screens\":" + names(result.screens) + ",\"popups\":" + names(result.popups);
    out += ",\"kills\":" + std::to_string(result.kills) + ",\"restarts\":" + std::to_string(result.restarts);
    out += ",\"wins\":" + std::to_string(result.wins) + ",\"breaks\":" + (breakage ? "1" : "0");
    if (breakage) {
        out += ",\"break\":{\"kind\":" + JsonText::quote(result.breakKind) + ",\"problem\":" + JsonText::quote(result.problem);
        out += ",\"place\":" + JsonText::quote(result.breakPlace);
        out += ",\"script\":" + JsonText::quote(breakage->script) + ",\"repeats\":" + (breakage->repeats ? "true" : "false");
        out += ",\"scriptSteps\":" + std::to_string(breakage->scriptSteps) + "}";
    }
    std::printf("%s}\n", out.c_str());
}

Monkey::Result playAtRandom(const MonkeyOptions& options, const std::string& folder) {
    MonkeyActions actions(options.seed);
    long made = 0;
    auto drawn = [&](MonkeyStep& step) {
        if (made == options.steps) return false;
        // The start step counts as one of --steps, so 1000 steps are the start and 999 drawn
        // actions. It has to come first because shrinking always keeps the first step.
        if (made == 0) step = MonkeyStep{MonkeyStep::Kind::START, {MonkeyActions::STEP_WAIT}};
        else step = actions.next(options.killEvery > 0 && made % options.killEvery == 0);
        ++made;
        return true;
    };
    return Monkey(folder, options.seed, defaultClock()).run(drawn, false);
}

// A scratch copy of the --data folder as the run finds it (empty when it is not there yet),
// or "" without --data or when it cannot be copied.
std::string snapshot(const std::string& data) {
    std::error_code error;
    if (data.empty()) return "";
    std::string copy = scratchFolder();
    // A folder that does not exist yet leaves the copy empty, which is a valid starting point. A
    // failed copy is removed, so that a partial one is never replayed.
    if (std::filesystem::exists(data, error) && !copyFolder(data, copy)) {
        std::filesystem::remove_all(copy, error);
        copy.clear();
    }
    return copy;
}

int playAndReport(const MonkeyOptions& options, const std::string& folder) {
    const Monkey::Result result = playAtRandom(options, folder);
    if (result.breakKind.empty()) {
        printSummary(options, result, nullptr);
        return 0;
    }
    // MonkeyRun::play records a step before it reports a failure, so the last step is the one that
    // broke, and its first line is the action.
    std::fprintf(stderr, "monkey: step %zu (%s) broke: %s\n", result.steps.size(), result.steps.back().lines[0].c_str(),
                 result.problem.c_str());
    const Breakage breakage = writeScript(options, result);
    printSummary(options, result, &breakage);
    return 1;
}

}  // namespace

int runMonkeyCommand(int argc, char** argv) {
    MonkeyOptions options;
    if (!parseOptions(argc, argv, options)) return usage();
    std::string problem = ToolArguments::outputFolder("--out", options.out);
    if (problem.empty() && !options.data.empty()) problem = ToolArguments::outputFolder("--data", options.data);
    if (!problem.empty()) {
        std::fprintf(stderr, "monkey: %s\n", problem.c_str());
        return 2;
    }
    // With --data the run plays in the given folder, and the progress it makes stays there.
    const std::string folder = options.data.empty() ? scratchFolder() : options.data;
    if (folder.empty()) {
        std::fprintf(stderr, "monkey: no scratch folder for the player's data\n");
        return 1;
    }
    // Has to come before playing, which changes the folder.
    options.dataAtStart = snapshot(options.data);
    const int status = playAndReport(options, folder);
    std::error_code ignored;
    if (options.data.empty()) std::filesystem::remove_all(folder, ignored);
    if (!options.dataAtStart.empty()) std::filesystem::remove_all(options.dataAtStart, ignored);
    return status;
}
