// The autoplay bot's speed: whole attempts at a mid-game level (level 30 of res/map by
// default), one after the other in one process, each from its own seeds, as
// `sugarfall-tool autoplay` plays them. The figure that matters is attempts per second on
// one core (pin the process, e.g. `taskset -c 3 bench/bot_bench`); the goal is
// 1000 attempts of a level in under 60 s, that is 16.7 attempts per second.
//
//   bot_bench [--level N] [--level-dir DIR] [benchmark flags]
//
// Arg 0 skips the draw as the tool does; arg 1 draws every frame on the null renderer,
// for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/io/FileReader.h"
#include "tools/bot/AttemptRunner.h"
#include "tools/bot/AutoplaySession.h"

namespace {

int benchLevel = 30;
std::string benchLevelDir = std::string(SUGARFALL_RES) + "/map";

void BM_AutoplayAttempt(benchmark::State& state) {
    AutoplaySession session;
    eng::FileReader::getInstance()->addSearchPath(SUGARFALL_RES);
    session.setLevelDir(benchLevelDir);
    std::string problem;
    if (!session.ready() || !session.findLevel(benchLevel, problem)) {
        state.SkipWithError(problem.empty() ? "no settings folder" : problem.c_str());
        return;
    }
    AttemptOptions options;
    options.drawFrames = state.range(0) != 0;
    const AttemptRunner runner(options);
    int attempt = 0, turns = 0, unfinished = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        const AttemptResult result = runner.play(benchLevel, attempt++, 1);
        turns += result.turns;
        gameSeconds += result.gameSeconds;
        unfinished += result.finished() ? 0 : 1;
    }
    state.counters["attempts_per_s"] = benchmark::Counter(attempt, benchmark::Counter::kIsRate);
    state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["unfinished"] = unfinished;
    state.counters["level"] = benchLevel;
}

// Our two flags go before Google Benchmark sees the rest.
std::vector<char*> takeOwnFlags(int argc, char** argv) {
    std::vector<char*> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) benchLevel = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--level-dir") == 0 && i + 1 < argc) benchLevelDir = argv[++i];
        else rest.push_back(argv[i]);
    }
    return rest;
}

}  // namespace

BENCHMARK(BM_AutoplayAttempt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(10.0);

int main(int argc, char** argv) {
    std::vector<char*> rest = takeOwnFlags(argc, argv);
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
