#include "engine/platform/web/WebMainLoop.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Director.h"
#include "engine/io/FileReader.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/web/WebStorage.h"

// The page's side (page.js).
extern "C" {
void sugarfall_page_ready();
void sugarfall_page_sleep();
}

namespace eng {

namespace {

struct LoopState {
    SdlPlatform* platform = nullptr;
    Application* app = nullptr;
    bool launched = false;
    bool drawn = false;
    // When the next frame of the game is due, on the page's clock.
    double nextFrameMs = 0;
    std::function<void()> heldNotice;
    // Another tab keeps the player's data: the notice is up and the game stands still.
    bool held = false;
    // The page covers the game (a phone held sideways): the game is in the background.
    bool covered = false;
};

LoopState& loop() {
    static LoopState state;
    return state;
}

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
    state.nextFrameMs = emscripten_get_now();
    sugarfall_page_ready();
    return true;
}

// In a tab that does not keep the player's data the game shows its notice, draws one frame
// with it and then stands still until the page loads again.
bool holdForOtherTab(LoopState& state) {
    if (state.held) return true;
    if (!WebStorage::isHeldElsewhere()) return false;
    state.held = true;
    if (state.heldNotice) state.heldNotice();
    state.platform->step(Director::getInstance()->getAnimationInterval());
    return true;
}

// The next frame could change nothing (Director::isIdle), no event waits, and no copy of
// the data folder waits for a retry: the page may stop the animation frames until an
// event comes.
bool nothingToDo() {
    return Director::getInstance()->isIdle() && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) &&
           !WebStorage::isRetrying();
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
    if (holdForOtherTab(*state) || state->covered || nothingToDo()) {
        sugarfall_page_sleep();
        return;
    }
    const double interval = director->getAnimationInterval();
    // Frames keep their own schedule, so that animation frames that come a little early or
    // late do not drop one; a frame later than a whole interval is not made up for.
    if (now < state->nextFrameMs - kEarlyMs) return;
    state->nextFrameMs = std::max(state->nextFrameMs + interval * 1000.0, now);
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
    LoopState& state = loop();
    state.platform = &platform;
    state.app = &app;
    // 0 frames per second: the browser's animation frame paces the calls. Never returns.
    emscripten_set_main_loop_arg(onAnimationFrame, &state, 0, 1);
    return 0;
}

void WebMainLoop::setHeldNotice(std::function<void()> show) { loop().heldNotice = std::move(show); }

}  // namespace eng

// Called by the page's script when it covers the game or uncovers it again (page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void sugarfall_page_covered(int covered) {
    eng::LoopState& state = eng::loop();
    if (!state.launched || state.covered == (covered != 0)) return;
    state.covered = covered != 0;
    if (state.covered) state.platform->enterBackground();
    else state.platform->enterForeground();
}
