#include "engine/platform/web/WebMainLoop.h"

#include <emscripten.h>

#include "engine/core/Director.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace eng {

namespace {

struct LoopState {
    SdlPlatform* platform = nullptr;
    double lastFrameMs = 0;
};

// A frame is due a little early, since animation frames arrive with some jitter.
constexpr double kEarlyMs = 2.0;

void onAnimationFrame(void* data) {
    auto* state = static_cast<LoopState*>(data);
    Director* director = Director::getInstance();
    if (director->isEnding()) {
        emscripten_cancel_main_loop();
        state->platform->endApplication();
        return;
    }
    const double interval = director->getAnimationInterval();
    const double now = emscripten_get_now();
    if (now - state->lastFrameMs < interval * 1000.0 - kEarlyMs) return;
    state->lastFrameMs = now;
    state->platform->step(static_cast<float>(interval));
}

}  // namespace

int WebMainLoop::run(SdlPlatform& platform, Application& app) {
    if (!platform.isReady() || !platform.launch(app)) {
        platform.endApplication();
        return 1;
    }
    static LoopState state;
    state.platform = &platform;
    state.lastFrameMs = emscripten_get_now();
    // 0 frames per second: the browser's animation frame paces the calls. Never returns.
    emscripten_set_main_loop_arg(onAnimationFrame, &state, 0, 1);
    return 0;
}

}  // namespace eng
