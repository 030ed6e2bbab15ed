// The board's turn logic without rendering: the possible-move search on a full board whose
// only move is the last one it tries, and one wave on a busy board, as logic alone on the
// board model (marking, the removal and its bookkeeping, the fall applied) and as the game
// runs it (with the bursts, beams, flights and the fall applied to the nodes). Boards are the turn tests'
// fixture levels.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/FallPlan.h"
#include "game/board/model/MatchRules.h"
#include "game/board/model/RemovalRules.h"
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

using Clock = std::chrono::steady_clock;
// The moments a wave's three parts end, after its start.
using WaveMarks = std::array<Clock::time_point, 4>;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Times `wave` on a fresh play scene with the busy board, and reports its three parts as
// the counters `parts` (their mean in microseconds) and the pieces removed (`wave` sets
// them).
template <typename Wave>
void timeWaves(benchmark::State& state, const std::array<const char*, 3>& parts, Wave wave) {
    Engine engine;
    int removed = 0;
    std::array<double, 3> totals{};
    for (auto _ : state) {
        state.PauseTiming();
        GameScene* game = GameScene::create(FULL_BOARD);
        engine.scene()->addChild(game);
        paintBusyBoard(game->_board);
        state.ResumeTiming();
        const WaveMarks marks = wave(game, game->_board, removed);
        state.PauseTiming();
        for (size_t part = 0; part < parts.size(); ++part) totals[part] += microseconds(marks[part + 1] - marks[part]);
        game->removeFromParent();
        QvDataManager::getInstance()->_levelItems.clear();
        // No frame runs here to drain the pool: the scene and what the wave made go now.
        eng::AutoreleasePool::current().clear();
        state.ResumeTiming();
    }
    state.counters["removed"] = removed;
    for (size_t part = 0; part < parts.size(); ++part) {
        state.counters[parts[part]] = totals[part] / static_cast<double>(state.iterations());
    }
}

// The wave's logic on the board model: marking, the removal of every marked piece and top
// with its bookkeeping (counters, targets, gifts, the empty cells) and the fall with its
// refills, applied to the model; nothing shown. The model is read from the board before.
void BM_OneTurnLogicOnABusyBoard(benchmark::State& state) {
    FallPlan plan;
    timeWaves(state, {"mark_us", "removal_us", "fall_us"}, [&plan](GameScene*, MapLayer* board, int& removed) {
        BoardModel model = board->readModel();
        const auto weights = board->spawnWeights();
        WaveMarks marks;
        marks[0] = Clock::now();
        MatchRules::markWave(model, {}, {}, MatchRules::drawBombColour);
        marks[1] = Clock::now();
        removed = static_cast<int>(RemovalRules::removeMarked(model).pieces.size());
        marks[2] = Clock::now();
        plan.fall(model, weights, board->_spawnCollectable);
        marks[3] = Clock::now();
        return marks;
    });
}

// The wave as the game runs it, without drawing: marking, removal with its bursts, beams,
// flights and counters, and the fall planned and applied to the nodes.
void BM_OneWaveOnABusyBoard(benchmark::State& state) {
    timeWaves(state, {"mark_us", "removal_us", "fall_us"}, [](GameScene* game, MapLayer* board, int& removed) {
        WaveMarks marks;
        marks[0] = Clock::now();
        board->eliminate(-1, -1, -1, -1);
        marks[1] = Clock::now();
        board->superEffect();
        board->doEliminate();
        marks[2] = Clock::now();
        board->down();
        marks[3] = Clock::now();
        removed = game->_score / RemovalRules::PIECE_SCORE;
        return marks;
    });
}

}  // namespace

BENCHMARK(BM_HaveEliminateStepLastMove)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OneTurnLogicOnABusyBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OneWaveOnABusyBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
