/*
 * Plays a range of levels with the bot and gathers one result per attempt in an AutoplayReport,
 * from which the printed table, the CSV and the plot are made. Options are parsed and checked
 * before anything is played. The levels then run in this process, or in worker processes that run
 * this same command for one level and hand their attempts back as CSV files. A level that cannot
 * be played still gets its rows, as failed attempts, so one bad level does not stop the others.
 */
#include "tools/tool/AutoplayCommand.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/bot/AttemptRunner.h"
#include "tools/bot/AutoplayReport.h"
#include "tools/bot/AutoplaySession.h"
#include "tools/bot/CurvePlot.h"
#include "tools/bot/LevelPlan.h"
#include "tools/tool/ToolArguments.h"

namespace {

constexpr int MAX_LEVEL = 999999;
constexpr int MAX_ATTEMPTS = 1000000;
constexpr int MAX_JOBS = 256;

// `first` and `last` are both inclusive, and equal for a single level. An empty path means that
// the option was not given.
struct AutoplayOptions {
    int first = 0;
    int last = 0;
    int attempts = 100;
    std::uint64_t seed = 1;
    int jobs = 1;
    std::string csv;
    std::string levelDir;
    std::string plot;
};

int usage() {
    std::fprintf(stderr,
                 "usage: sugarfall-tool autoplay (--level N | --levels A-B) [--attempts K] [--seed S] [--jobs J]\n"
                 "                               [--csv FILE] [--level-dir DIR] [--plot FILE.png]\n");
    return 2;
}

// Splits at the first dash. The lower bound of the second number is the first one, so "5-5" is
// accepted and "5-3" refused; the first half therefore has to be parsed before the second.
bool parseRange(const std::string& text, int& first, int& last) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos) return false;
    return ToolArguments::wholeNumber(text.substr(0, dash).c_str(), 1, MAX_LEVEL, first) &&
           ToolArguments::wholeNumber(text.substr(dash + 1).c_str(), first, MAX_LEVEL, last);
}

bool parseOption(const std::string& flag, const char* value, AutoplayOptions& options, bool& levelGiven) {
    if (flag == "--level" || flag == "--levels") {
        // --level and --levels share this flag, so giving both, or one of them twice, is a usage
        // error.
        if (levelGiven) return false;
        levelGiven = true;
        if (flag == "--levels") return parseRange(value, options.first, options.last);
        if (!ToolArguments::wholeNumber(value, 1, MAX_LEVEL, options.first)) return false;
        options.last = options.first;
        return true;
    }
    if (flag == "--attempts") return ToolArguments::wholeNumber(value, 1, MAX_ATTEMPTS, options.attempts);
    if (flag == "--seed") return ToolArguments::seed(value, options.seed);
    if (flag == "--jobs") return ToolArguments::wholeNumber(value, 1, MAX_JOBS, options.jobs);
    // From here on the value is a path. An empty one is refused because the rest of the code reads
    // an empty path as an option left out.
    if (*value == '\0') return false;
    if (flag == "--csv") options.csv = value;
    else if (flag == "--level-dir") options.levelDir = value;
    else if (flag == "--plot") options.plot = value;
    else return false;
    return true;
}

bool parseOptions(int argc, char** argv, AutoplayOptions& options) {
    bool levelGiven = false;
    // Flags and values come in pairs after argv[0]; a last flag without its value fails the parse.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc || !parseOption(argv[i], argv[i + 1], options, levelGiven)) return false;
    }
    return levelGiven;
}

void noteUnfinished(const AttemptResult& result) {
    std::fprintf(stderr, "autoplay: level %d attempt %d (game seed %ld, bot seed %" PRIu64 "): %s: %s\n",
                 result.level, result.attempt, result.gameSeed, result.botSeed,
                 AttemptResult::outcomeName(result.outcome), result.why.c_str());
}

// The attempts of a level from `from` on, all failed for one reason.
void addFailedLevel(AutoplayReport& report, const AutoplayOptions& options, int level, const std::string& why,
                    int from = 0) {
    std::fprintf(stderr, "autoplay: level %d: %s\n", level, why.c_str());
    // With 5 attempts and `from` at 3, this adds rows for attempts 3 and 4; 0 to 2 are in the
    // report already.
    for (int attempt = from; attempt < options.attempts; ++attempt) {
        AttemptResult result;
        result.level = level;
        result.attempt = attempt;
        // Nothing was played for these rows, but the seeds follow from the run's seed, the level
        // and the attempt number, so they can still be filled in.
        result.gameSeed = AttemptRunner::gameSeed(options.seed, level, attempt);
        result.botSeed = AttemptRunner::botSeed(result.gameSeed);
        result.why = why;
        report.add(result);
    }
}

// A level that cannot be read fails the same way at every attempt: the first says it.
void playLevel(const AutoplayOptions& options, const AttemptRunner& runner, int level, AutoplayReport& report) {
    for (int attempt = 0; attempt < options.attempts; ++attempt) {
        AttemptResult result = runner.play(level, attempt, options.seed);
        if (result.outcome == AttemptResult::Outcome::FAILED) {
            // The failing attempt is not added here: addFailedLevel starts at its number and fills
            // up to the end, which keeps one row per attempt asked for.
            addFailedLevel(report, options, level, result.why, attempt);
            return;
        }
        // An unfinished attempt that did not fail outright is noted on standard error and kept,
        // and the next attempt is still played.
        if (!result.finished()) noteUnfinished(result);
        report.add(result);
    }
}

// Every level of the range in this process, one after the other.
void playHere(const AutoplayOptions& options, AutoplayReport& report) {
    AutoplaySession session;
    if (!session.ready()) {
        for (int level = options.first; level <= options.last; ++level)
            addFailedLevel(report, options, level, "no temporary folder for the saved settings");
        return;
    }
    if (!options.levelDir.empty()) session.setLevelDir(options.levelDir);
    const AttemptRunner runner;
    for (int level = options.first; level <= options.last; ++level) {
        std::string problem;
        // A level that is not found costs its own rows and nothing more; the loop goes on with the
        // next one.
        if (!session.findLevel(level, problem)) {
            addFailedLevel(report, options, level, problem);
            continue;
        }
        playLevel(options, runner, level, report);
    }
}

// The parent and the code that starts the worker both build the names here, so they agree on them.
// The level number is enough to keep files apart, since a level gets one worker.
std::string workerFile(const std::string& scratch, int level, const char* extension) {
    return scratch + "/level_" + std::to_string(level) + extension;
}

// A worker: this same program playing one level, its report thrown away, its attempts
// written to a CSV and its log lines to a file of the scratch folder.
pid_t startWorker(const AutoplayOptions& options, int level, const std::string& scratch) {
    const std::string csv = workerFile(scratch, level, ".csv");
    const std::string log = workerFile(scratch, level, ".log");
    // --jobs is left out on purpose of the default: the worker gets one job and one level, so it
    // plays in its own process and starts no workers itself.
    std::vector<std::string> args = {"sugarfall-tool", "autoplay", "--level", std::to_string(level),
                                     "--attempts", std::to_string(options.attempts), "--seed",
                                     std::to_string(options.seed), "--csv", csv};
    if (!options.levelDir.empty()) args.insert(args.end(), {"--level-dir", options.levelDir});
    std::vector<char*> argv;
    // execv wants writable char pointers ended by a null. These point into the strings of `args`,
    // which must not be changed or go away before the call.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Empties the output buffers before the fork, so that the child does not start with a copy of
    // text the parent has yet to write.
    std::fflush(nullptr);
    const pid_t pid = fork();
    // The parent returns here with the child's id, or with -1 when the fork failed. Everything
    // below runs in the child.
    if (pid != 0) return pid;
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, STDOUT_FILENO);
    const int lines = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (lines >= 0) dup2(lines, STDERR_FILENO);
    // /proc/self/exe is the running program itself, wherever it was started from. execv returns
    // only on failure; _exit then ends the child without running the exit handlers or flushing the
    // streams it shares with the parent, and collectWorker counts 127 as a failure.
    execv("/proc/self/exe", argv.data());
    _exit(127);
}

// Every worker logs what every play scene logs; each distinct line is passed on once.
void passOnLog(const std::string& path, std::set<std::string>& logged) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // insert reports whether the line was new. The set is shared by the workers of the whole
        // run, so a line already passed on from one level is dropped for the next.
        if (logged.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void collectWorker(const AutoplayOptions& options, int level, const std::string& scratch, int status,
                   AutoplayReport& report, std::set<std::string>& logged) {
    passOnLog(workerFile(scratch, level, ".log"), logged);
    AutoplayReport part;
    std::string problem;
    // Exit code 1 is accepted too: a worker returns it when some attempt did not finish, and its
    // CSV is still complete. A usage error (2), a failed exec (127) or death by a signal is not.
    const bool exited = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
    if (!exited || !part.readCsv(workerFile(scratch, level, ".csv"), problem)) {
        // The number shown is the raw wait status, not the exit code: a worker that exits with 2
        // shows as 512.
        addFailedLevel(report, options, level, "its worker process failed (status " + std::to_string(status) + ")");
        return;
    }
    // Levels join the report in the order their workers end, which need not be the order of the
    // range.
    for (const AttemptResult& result : part.results()) report.add(result);
}

// Levels in parallel: at most `jobs` workers at a time, each level in a process of its own.
void playInWorkers(const AutoplayOptions& options, const std::string& scratch, AutoplayReport& report) {
    std::map<pid_t, int> running;
    std::set<std::string> logged;
    int next = options.first;
    // Goes on while a level waits to be started or a worker is still out. With levels 1-5 and 2
    // jobs, 1 and 2 start at once, and 3 starts when either of them has been collected.
    while (next <= options.last || !running.empty()) {
        while (next <= options.last && static_cast<int>(running.size()) < options.jobs) {
            const pid_t pid = startWorker(options, next, scratch);
            // A level whose fork failed takes no place in `running`, so the loop moves straight on
            // to the next level.
            if (pid < 0) addFailedLevel(report, options, next, "no worker process could be started");
            else running[pid] = next;
            ++next;
        }
        int status = 0;
        // Blocks until some child ends, whichever it is. When no child is left, as after every
        // fork has failed, it returns -1 and the loop ends.
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        auto worker = running.find(done);
        if (worker == running.end()) continue;
        collectWorker(options, worker->second, scratch, status, report, logged);
        running.erase(worker);
    }
}

void playParallel(const AutoplayOptions& options, AutoplayReport& report) {
    char pattern[] = "/tmp/sugarfall-autoplay-jobs-XXXXXX";
    // mkdtemp writes the folder's real name over the X's, so `pattern` must be a writable array
    // and is the path from here on.
    if (!mkdtemp(pattern)) {
        for (int level = options.first; level <= options.last; ++level)
            addFailedLevel(report, options, level, "no temporary folder for the workers' attempts");
        return;
    }
    playInWorkers(options, pattern, report);
    // By now the attempts are in the report. The error_code form keeps a failed clean-up from
    // throwing and losing them.
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

// What is wrong with the folders, files and levels asked for, before the first attempt.
std::string checkOptions(const AutoplayOptions& options) {
    if (!options.levelDir.empty()) {
        const std::string problem = ToolArguments::inputFolder("--level-dir", options.levelDir);
        if (!problem.empty()) return problem;
    }
    for (const auto& [flag, path] : {std::pair{"--csv", options.csv}, std::pair{"--plot", options.plot}}) {
        if (path.empty()) continue;
        const std::string problem = ToolArguments::outputFile(flag, path);
        if (!problem.empty()) return problem;
    }
    // Names the flag in the message by the range, so "--levels 5-5" is reported as --level.
    const std::string flag = options.first == options.last ? "--level" : "--levels";
    for (int level = options.first; level <= options.last; ++level) {
        const std::string problem = ToolArguments::level(flag, level, options.levelDir);
        if (!problem.empty()) return problem;
    }
    return "";
}

// The planned rates come from the design table the level files are made from; without it
// the picture shows the measured curve alone.
bool writePlot(const AutoplayOptions& options, const AutoplayReport& report) {
    AutoplaySession session;
    LevelPlan plan;
    std::string problem;
    // A missing table is reported but does not stop the plot.
    if (!plan.readTable(SUGARFALL_LEVEL_TABLE, problem))
        std::fprintf(stderr, "autoplay: %s; the picture has no planned rates\n", problem.c_str());
    plan.readKinds(options.last, options.levelDir);
    const std::string title = "Levels " + std::to_string(options.first) + "-" + std::to_string(options.last) + ", " +
                              std::to_string(options.attempts) + " attempts each, seed " +
                              std::to_string(options.seed);
    return CurvePlot(report.levels(), plan, title).write(options.plot);
}

// Also true for a report without rows.
bool allFinished(const AutoplayReport& report) {
    for (const AttemptResult& result : report.results()) {
        if (!result.finished()) return false;
    }
    return true;
}

}  // namespace

// Returns 2 when the request is wrong and nothing was played, 1 when an output could not be
// written or an attempt did not finish, and 0 otherwise.
int runAutoplayCommand(int argc, char** argv) {
    AutoplayOptions options;
    if (!parseOptions(argc, argv, options)) return usage();
    const std::string problem = checkOptions(options);
    if (!problem.empty()) {
        std::fprintf(stderr, "autoplay: %s\n", problem.c_str());
        return 2;
    }
    const int levels = options.last - options.first + 1;
    std::printf("autoplay: levels %d-%d, %d attempts each, seed %" PRIu64 ", %d jobs\n", options.first, options.last,
                options.attempts, options.seed, options.jobs);
    AutoplayReport report;
    // A worker plays a single level, so --jobs does not split one level's attempts: "--level 5
    // --jobs 8" plays here.
    if (options.jobs > 1 && levels > 1) playParallel(options, report);
    else playHere(options, report);
    report.print(stdout);
    // Puts the table out before the error lines below can appear on standard error.
    std::fflush(stdout);
    if (!options.csv.empty() && !report.writeCsv(options.csv)) {
        std::fprintf(stderr, "autoplay: could not write \"%s\"\n", options.csv.c_str());
        return 1;
    }
    if (!options.plot.empty() && !writePlot(options, report)) {
        std::fprintf(stderr, "autoplay: could not write \"%s\"\n", options.plot.c_str());
        return 1;
    }
    return allFinished(report) ? 0 : 1;
}
