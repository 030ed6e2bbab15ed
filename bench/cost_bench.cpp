// What the game's frames cost, counted rather than timed, so the figures are the same on
// every machine: the share of frames drawn, the pixels redrawn and filled (quad boxes,
// overdraw included) as fractions of the window, the draw calls, the full-window stencil
// passes and the quads of a drawn frame. The game runs on the real GL backend through SDL's
// offscreen driver, in its own view set-up (640 x 1136 design units over a 480 x 852 frame),
// at 60 frames a second of game time. Scenes: the idle play screen of level 1 (10 s), a
// turn in which a colour bomb is swapped and the board falls and cascades, and a message
// popup opening over the play screen. Each runs three ways (the benchmark's argument):
// 0 partial redraw (the game), 1 every changed frame drawn whole, 2 every frame drawn whole
// (what the game did before it compared frames: it redrew while any action ran).
//
// Frames reach the window as on the game's X server: drawn into the window, and only the
// rectangles the renderer gives its presenter shown. The idle screens and the popup also
// count the pixels that really change: after each drawn frame the window is read back and
// compared with the one before, pixel by pixel (changed_per_frame, a fraction of the window
// like redrawn_per_frame), the pixels shown (shown_per_frame), and shown_per_changed, the
// one over the other: how many pixels are shown for each that changes.
//
// The turn also reports time, which does depend on the machine: the busiest frame of the
// turn (the longest, each frame ending with glFinish) and the median frame, in ms, of a
// turn played a second time in the same window, and the busiest frame of the first.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/menus/DailyLayer.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/TipLayer.h"
#include "game/play/GameScene.h"
#include "game/play/TurnReplay.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

const std::filesystem::path SOURCE_ROOT = std::filesystem::path(__FILE__).parent_path().parent_path();
constexpr float kFrame = 1.0f / 60;
constexpr int kIdleFrames = 600;

enum Mode { PARTIAL = 0, WHOLE_WHEN_CHANGED = 1, WHOLE_EVERY_FRAME = 2 };

// Level 1 of the game in a window of the game's size, a settings folder of its own.
class WindowedGame {
public:
    WindowedGame() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/sugarfall-cost-XXXXXX";
        _settings = mkdtemp(pattern) ? pattern : "";
        eng::Director::reset();
        eng::SettingsStore::reset();
        eng::SettingsStore::getInstance()->setDirectory(_settings);
        QvDataManager::resetForTests();
        QvHelper::resetForTests();
        eng::FileReader::getInstance()->setSearchPaths({(SOURCE_ROOT / "res").string(), SOURCE_ROOT.string()});
        _platform = std::make_unique<eng::SdlPlatform>();
        eng::GLView* view = _platform->createView("Sugarfall");
        eng::Director::getInstance()->setOpenGLView(view);
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        // As on the game's X server: drawn into the window, only the rectangles given shown.
        if (ready()) gl().setWindowPresenter([this](const eng::PixelRect& box) { shownPixels += box.area(); });
    }
    ~WindowedGame() {
        eng::Director::reset();
        _platform.reset();
        QvHelper::resetForTests();
        QvDataManager::resetForTests();
        eng::SettingsStore::reset();
        std::filesystem::remove_all(_settings);
    }
    bool ready() const { return dynamic_cast<eng::GLRenderer*>(&eng::Director::getInstance()->getRenderer()); }
    eng::GLRenderer& gl() const { return dynamic_cast<eng::GLRenderer&>(eng::Director::getInstance()->getRenderer()); }
    TurnReplay replay;
    double shownPixels = 0;

private:
    std::unique_ptr<eng::SdlPlatform> _platform;
    std::string _settings;
};

// Counts the pixels in which each drawn frame differs from the one shown before it, and
// those shown.
class PixelChanges {
public:
    explicit PixelChanges(WindowedGame& game) : _game(game), _shownBefore(game.shownPixels) {
        _game.gl().readKeptFrame(_last);
    }
    // The pixels the frame just drawn changed.
    double count() {
        eng::Image now;
        if (!_game.gl().readKeptFrame(now) || now.rgba.size() != _last.rgba.size()) return 0;
        double changed = 0;
        for (size_t i = 0; i < now.rgba.size(); i += 4)
            changed += now.rgba[i] != _last.rgba[i] || now.rgba[i + 1] != _last.rgba[i + 1] ||
                       now.rgba[i + 2] != _last.rgba[i + 2];
        _last = std::move(now);
        return changed;
    }
    // The pixels shown since the last call.
    double shown() {
        const double shown = _game.shownPixels - _shownBefore;
        _shownBefore = _game.shownPixels;
        return shown;
    }

private:
    WindowedGame& _game;
    double _shownBefore;
    eng::Image _last;
};

// Frame costs summed over a run; undrawn frames count as costing nothing.
class Tally {
public:
    void add(const eng::FrameCost& cost, bool drawn, PixelChanges* changes = nullptr) {
        ++_frames;
        if (!drawn) return;
        if (changes) {
            _changed += changes->count();
            _shown += changes->shown();
            _countsChanges = true;
        }
        ++_drawn;
        _window = cost.windowPixels;
        _redrawn += cost.pixelsRedrawn;
        _filled += cost.pixelsFilled;
        _calls += cost.drawCalls;
        _passes += cost.stencilPasses;
        _quads += cost.quads;
        _maxCalls = std::max(_maxCalls, cost.drawCalls);
    }
    void report(benchmark::State& state) const {
        const double drawn = std::max(1.0, _drawn);
        const double window = std::max(1.0, _window) * std::max(1.0, _frames);
        state.counters["drawn_share"] = _drawn / std::max(1.0, _frames);
        state.counters["redrawn_per_frame"] = _redrawn / window;
        state.counters["filled_per_frame"] = _filled / window;
        state.counters["calls_per_drawn"] = _calls / drawn;
        state.counters["calls_max"] = _maxCalls;
        state.counters["passes_per_drawn"] = _passes / drawn;
        state.counters["quads_per_drawn"] = _quads / drawn;
        if (!_countsChanges) return;
        state.counters["changed_per_frame"] = _changed / window;
        state.counters["shown_per_frame"] = _shown / window;
        state.counters["shown_per_changed"] = _shown / std::max(1.0, _changed);
    }

private:
    double _frames = 0;
    double _drawn = 0;
    double _window = 0;
    double _redrawn = 0;
    double _filled = 0;
    double _calls = 0;
    double _passes = 0;
    double _quads = 0;
    double _changed = 0;
    double _shown = 0;
    bool _countsChanges = false;
    unsigned int _maxCalls = 0;
};

// One frame in the given mode; its time in ms, the GPU's work included.
double frame(WindowedGame& game, Mode mode, Tally& tally, PixelChanges* changes = nullptr) {
    eng::Director* director = eng::Director::getInstance();
    director->setPartialRedrawEnabled(mode == PARTIAL);
    if (mode == WHOLE_EVERY_FRAME) director->setNeedsRedraw();
    const auto drawn = director->getDrawnFrames();
    const auto start = std::chrono::steady_clock::now();
    director->mainLoop(kFrame);
    game.gl().finish();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    tally.add(director->getLastFrameCost(), director->getDrawnFrames() > drawn, changes);
    return took.count();
}

void swap(TurnReplay& replay, int r1, int c1, int r2, int c2) {
    const eng::Vec2 points[3] = {replay.cellCentre(r1, c1), replay.cellCentre(r2, c2), replay.cellCentre(r2, c2)};
    const eng::InputEvent::Type types[3] = {eng::InputEvent::Type::TOUCH_BEGAN, eng::InputEvent::Type::TOUCH_MOVED,
                                            eng::InputEvent::Type::TOUCH_ENDED};
    for (int i = 0; i < 3; ++i) {
        eng::InputEvent event;
        event.type = types[i];
        event.location = points[i];
        eng::Director::getInstance()->queueInput(event);
    }
}

bool startLevelOne(WindowedGame& game, benchmark::State& state, bool keepGuide = false) {
    if (game.ready() && game.replay.start(1, 7, keepGuide)) return true;
    state.SkipWithError("no GL window or no level 1");
    return false;
}

// Level 1 with its first tutorial popup tapped away (argument 0 to 2), or open as a new
// player sees it (3 to 5, what the windowed game shows when left alone).
void BM_IdlePlayScreen(benchmark::State& state) {
    for (auto _ : state) {
        WindowedGame game;
        if (!startLevelOne(game, state, state.range(0) >= 3)) return;
        Tally tally;
        PixelChanges changes(game);
        for (int i = 0; i < kIdleFrames; ++i) frame(game, static_cast<Mode>(state.range(0) % 3), tally, &changes);
        tally.report(state);
    }
}

// Level 1 afresh with a colour bomb at (9, 3) swapped with the piece below it, then every
// frame until the board settles; the frames' times in ms.
std::vector<double> playColourBombTurn(WindowedGame& game, Mode mode, Tally& tally) {
    std::vector<double> times;
    if (!game.replay.start(1, 7)) return times;
    MapLayer* board = game.replay.board();
    EliminateElement* bomb = board->_elements[9][3];
    bomb->_effect = 4;
    bomb->changeType(EliminateElement::COLOUR_BOMB_ID, 0);
    Tally before;
    for (int i = 0; i < 3; ++i) frame(game, WHOLE_WHEN_CHANGED, before);
    swap(game.replay, 9, 3, 8, 3);
    times.push_back(frame(game, mode, tally));
    while (!board->isTurnOver() && times.size() < 3600) times.push_back(frame(game, mode, tally));
    return times;
}

// The turn twice in one window: the first meets its pictures, uploads and the rasteriser's
// shader variants for the first time (busiest_cold_ms), the second is every later turn of a
// session (busiest_ms, median_ms and the counters).
void BM_ColourBombTurn(benchmark::State& state) {
    for (auto _ : state) {
        WindowedGame game;
        if (!startLevelOne(game, state)) return;
        const auto mode = static_cast<Mode>(state.range(0));
        Tally cold;
        std::vector<double> first = playColourBombTurn(game, mode, cold);
        Tally tally;
        std::vector<double> times = playColourBombTurn(game, mode, tally);
        if (first.empty() || times.empty()) {
            state.SkipWithError("no level 1");
            return;
        }
        tally.report(state);
        state.counters["turn_frames"] = static_cast<double>(times.size());
        state.counters["busiest_cold_ms"] = *std::max_element(first.begin(), first.end());
        state.counters["busiest_ms"] = *std::max_element(times.begin(), times.end());
        std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
        state.counters["median_ms"] = times[times.size() / 2];
    }
}

// The day's sign-in, closed as its close button would.
void closeSignIn() {
    for (eng::Node* child : eng::Director::getInstance()->getRunningScene()->getChildren())
        if (auto* signIn = dynamic_cast<DailyLayer*>(child->getChildByName("DailyLayer"))) signIn->close();
}

// The level map of a player who has reached level 30, as the game opens it: it scrolls to
// the level and opens the day's sign-in over itself; counted from MAP_SETTLE frames on, for
// kIdleFrames frames, with the sign-in open (argument 0 to 2 as above) or closed (3 to 5).
void BM_IdleMap(benchmark::State& state) {
    constexpr int kSettleFrames = 180;
    for (auto _ : state) {
        WindowedGame game;
        if (!game.ready()) {
            state.SkipWithError("no GL window");
            return;
        }
        eng::Director* director = eng::Director::getInstance();
        director->runWithScene(LevelSelectScene::createScene(30, {}, false, false));
        const auto mode = static_cast<Mode>(state.range(0) % 3);
        Tally settling;
        for (int i = 0; i < kSettleFrames; ++i) frame(game, WHOLE_WHEN_CHANGED, settling);
        if (state.range(0) >= 3) closeSignIn();
        Tally tally;
        PixelChanges changes(game);
        for (int i = 0; i < kIdleFrames; ++i) frame(game, mode, tally, &changes);
        tally.report(state);
    }
}

// A message popup over the idle play screen: its first second, the opening.
void BM_PopupOpening(benchmark::State& state) {
    for (auto _ : state) {
        WindowedGame game;
        if (!startLevelOne(game, state)) return;
        TipLayer* tip = TipLayer::create("Sugarfall", nullptr, nullptr, -1);
        if (!tip) {
            state.SkipWithError("no popup layout");
            return;
        }
        game.replay.scene()->addChild(tip, 100);
        Tally tally;
        PixelChanges changes(game);
        for (int i = 0; i < 60; ++i) frame(game, static_cast<Mode>(state.range(0)), tally, &changes);
        tally.report(state);
    }
}

}  // namespace

BENCHMARK(BM_IdlePlayScreen)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColourBombTurn)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleMap)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopupOpening)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
