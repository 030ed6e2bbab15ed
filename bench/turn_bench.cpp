// The board's turn logic without rendering: the possible-move search on a full board whose
// only move is the last one it tries, and one wave (marking, removal with its bookkeeping
// and effects, fall planning) on a busy board. Boards are the turn tests' fixture levels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvDataManager.h"

namespace {

const std::filesystem::path SOURCE_ROOT = std::filesystem::path(__FILE__).parent_path().parent_path();
constexpr int FULL_BOARD = 201;  // 11 x 11, no runs, no creators

// The headless engine with the game's assets, the fixture levels first and a settings
// folder of its own.
class Engine {
public:
    Engine() {
        char pattern[] = "/tmp/sugarfall-bench-XXXXXX";
        _settings = mkdtemp(pattern) ? pattern : "";
        eng::Director::reset();
        eng::SettingsStore::reset();
        eng::SettingsStore::getInstance()->setDirectory(_settings);
        const std::string res = (SOURCE_ROOT / "res").string();
        eng::FileReader::getInstance()->setSearchPaths(
            {(SOURCE_ROOT / "tests/fixtures/turn").string(), res, SOURCE_ROOT.string()});
        _scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(_scene);
    }
    ~Engine() {
        eng::Director::reset();
        eng::SettingsStore::reset();
        std::filesystem::remove_all(_settings);
    }
    eng::Scene* scene() const { return _scene; }

private:
    eng::HeadlessPlatform _platform;
    std::string _settings;
    eng::Scene* _scene = nullptr;
};

void paint(MapLayer* board, int row, int col, int colour, int effect = 0) {
    EliminateElement* piece = board->_elements[row][col];
    piece->_effect = effect;
    piece->changeType(colour, colour);
}

// Rows of two alternating colours in 2 x 2 blocks of four: no move anywhere.
void paintWithoutMoves(MapLayer* board) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) paint(board, row, col, (row % 2) * 2 + col % 2 + 1);
    }
}

void BM_HaveEliminateStepLastMove(benchmark::State& state) {
    Engine engine;
    MapLayer* board = MapLayer::create(FULL_BOARD);
    engine.scene()->addChild(board);
    paintWithoutMoves(board);
    // Only the last source tried, (9, 9) swapped to the right, makes a run: column 10, rows 8 to 10.
    for (auto [row, col] : {std::pair{9, 9}, {8, 10}, {10, 10}}) paint(board, row, col, 7);
    if (!board->haveEliminateStep()) state.SkipWithError("the board has no move");
    for (auto _ : state) benchmark::DoNotOptimize(board->haveEliminateStep());
}

// Nine runs of three on rows 1, 4 and 7, one holding a row clearer, and a column run
// crossing row 4: about 40 pieces go, with bursts, beams, target flights and the fall.
void paintBusyBoard(MapLayer* board) {
    for (int row : {1, 4, 7}) {
        for (int start : {0, 4, 8}) {
            for (int col = start; col < start + 3; ++col) paint(board, row, col, 6 + (start / 4) % 3);
        }
    }
    paint(board, 7, 5, 7, 2);
    for (int row : {3, 5}) paint(board, row, 1, 6);
}

double microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The whole wave is timed; the counters split it into marking, removal (with its bursts,
// beams, flights and counters) and the fall.
void BM_OneWaveOnABusyBoard(benchmark::State& state) {
    Engine engine;
    int removed = 0;
    double mark = 0, removal = 0, fall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameScene* game = GameScene::create(FULL_BOARD);
        engine.scene()->addChild(game);
        MapLayer* board = game->_board;
        paintBusyBoard(board);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        board->eliminate(-1, -1, -1, -1);
        const auto marked = std::chrono::steady_clock::now();
        board->superEffect();
        board->doEliminate();
        const auto gone = std::chrono::steady_clock::now();
        board->down();
        const auto fallen = std::chrono::steady_clock::now();
        state.PauseTiming();
        mark += microseconds(marked - start);
        removal += microseconds(gone - marked);
        fall += microseconds(fallen - gone);
        removed = game->_score / 100;
        game->removeFromParent();
        QvDataManager::getInstance()->_levelItems.clear();
        state.ResumeTiming();
    }
    const double waves = static_cast<double>(state.iterations());
    state.counters["removed"] = removed;
    state.counters["mark_us"] = mark / waves;
    state.counters["removal_us"] = removal / waves;
    state.counters["fall_us"] = fall / waves;
}

}  // namespace

BENCHMARK(BM_HaveEliminateStepLastMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OneWaveOnABusyBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
