#include "engine/platform/web/WebMainLoop.h"

#include <emscripten.h>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/web/WebStorage.h"

namespace eng {

namespace {

struct LoopState {
    SdlPlatform* platform = nullptr;
    Application* app = nullptr;
    bool launched = false;
    bool drawn = false;
    double lastFrameMs = 0;
};

// A frame is due a little early, since animation frames arrive with some jitter.
constexpr double kEarlyMs = 2.0;

void stop(LoopState& state) {
    emscripten_cancel_main_loop();
    state.platform->endApplication();
}

// The game starts once the saved data is read in from the browser's storage.
bool launchWhenLoaded(LoopState& state) {
    if (state.launched) return true;
    if (!WebStorage::isLoaded()) return false;
    state.launched = true;
    if (!state.platform->launch(*state.app)) {
        stop(state);
        return false;
    }
    state.lastFrameMs = emscripten_get_now();
    return true;
}

void onAnimationFrame(void* data) {
    auto* state = static_cast<LoopState*>(data);
    const double now = emscripten_get_now();
    WebStorage::tick(now / 1000.0);
    if (!launchWhenLoaded(*state)) return;
    Director* director = Director::getInstance();
    if (director->isEnding()) {
        stop(*state);
        return;
    }
    const double interval = director->getAnimationInterval();
    if (now - state->lastFrameMs < interval * 1000.0 - kEarlyMs) return;
    state->lastFrameMs = now;
    state->platform->step(static_cast<float>(interval));
    if (!state->drawn) {
        state->drawn = true;
        // When the first frame was drawn, in ms from the navigation's start (measure_web.sh).
        EM_ASM(Module["firstFrameMs"] = performance.now());
    }
}

}  // namespace

int WebMainLoop::run(SdlPlatform& platform, Application& app) {
    if (!platform.isReady()) {
        platform.endApplication();
        return 1;
    }
    WebStorage::open(FileReader::getInstance()->getWritablePath());
    SettingsStore::getInstance()->setSavedHook([](const std::string&) { WebStorage::persist(); });
    static LoopState state;
    state.platform = &platform;
    state.app = &app;
    // 0 frames per second: the browser's animation frame paces the calls. Never returns.
    emscripten_set_main_loop_arg(onAnimationFrame, &state, 0, 1);
    return 0;
}

}  // namespace eng
