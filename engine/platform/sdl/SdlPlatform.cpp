#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioHandover.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentAudioPlayer.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/sdl/SdlView.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr const char* kOffscreen = "offscreen";
// The longest an idle loop sleeps without an event.
constexpr int kIdleWakeMs = 100;

bool hasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Mesa's software rasteriser draws textured, blended quads about a third faster with its
// 8-bit "linear" shader path off (docs/rendering.md, Measuring). It reads the setting when
// its screen is made, which the offscreen driver does as video starts. A player's own
// LP_PERF is left as it is; other drivers never read it.
void tuneSoftwareRasteriser() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    setenv("LP_PERF", "no_linear", 0);
#endif
}

// A browser page always has its canvas.
#ifdef __EMSCRIPTEN__
bool displayAvailable() { return true; }
#else
bool displayAvailable() { return hasEnv("DISPLAY") || hasEnv("WAYLAND_DISPLAY"); }
#endif

void pauseTree(Node* node) {
    node->pause();
    for (Node* child : node->getChildren()) pauseTree(child);
}

}  // namespace

SdlPlatform::SdlPlatform() : _previous(Platform::current()) {
    Platform::setCurrent(this);
    // Measurements compare the game with what a whole redraw of every changed frame costs.
    if (hasEnv("SUGARFALL_WHOLE_FRAMES")) Director::getInstance()->setPartialRedrawEnabled(false);
    if (hasEnv("SUGARFALL_STILL_AFTER"))
        _stillAfter = std::max(0.0f, std::strtof(std::getenv("SUGARFALL_STILL_AFTER"), nullptr));
    if (hasEnv("SUGARFALL_TAP_AFTER"))
        _tapAfter = std::max(0.0f, std::strtof(std::getenv("SUGARFALL_TAP_AFTER"), nullptr));
    startVideo();
    startAudio();
}

SdlPlatform::~SdlPlatform() {
    // The window and its context go before SDL does.
    Director* director = Director::getInstance();
    if (getView()) director->setOpenGLView(nullptr);
    // The mixer closes before SDL does.
    if (_audioInstalled) AudioPlayer::setInstance(nullptr);
    if (Platform::current() == this) Platform::setCurrent(_previous);
    SDL_Quit();
}

void SdlPlatform::startVideo() {
    tuneSoftwareRasteriser();
    if (!hasEnv("SDL_VIDEODRIVER") && !displayAvailable()) {
        log("SdlPlatform: no display; rendering with the offscreen driver");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreen);
    }
    _ready = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!_ready) {
        log("SdlPlatform: video does not start (%s); trying the offscreen driver", SDL_GetError());
        SDL_SetHint(SDL_HINT_VIDEODRIVER, kOffscreen);
        _ready = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    if (!_ready) {
        log("SdlPlatform: no video at all: %s", SDL_GetError());
        return;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    _driver = driver ? driver : "";
    _offscreen = _driver == kOffscreen;
}

// A browser page may make no sound before the player's first touch: the device opens
// when the first touch or click ends (openAudio), and the silent backend keeps what the game
// asked to hear until then.
void SdlPlatform::startAudio() {
#ifdef __EMSCRIPTEN__
    _audioWaiting = true;
#else
    openAudio();
#endif
}

// Without a device the silent backend stays (the audio backend logs why). A device opened
// late takes over what the silent backend was asked for while it waited.
void SdlPlatform::openAudio() {
    const bool late = _audioWaiting;
    _audioWaiting = false;
    std::unique_ptr<AudioPlayer> player = SdlAudioPlayer::open();
    if (!player) return;
    auto* waited = late ? dynamic_cast<SilentAudioPlayer*>(AudioPlayer::getInstance()) : nullptr;
    if (waited) AudioHandover::replay(*waited, *player);
    AudioPlayer::setInstance(std::move(player));
    _audioInstalled = true;
}

// A key is no such gesture: the browser does not count Escape, and the device opened then
// would stay silent.
bool SdlPlatform::endsGesture(const SDL_Event& event) {
    return event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
}

GLView* SdlPlatform::createView(const std::string& title) {
    SdlView* view = _ready ? SdlView::create(title) : nullptr;
    if (view) return view;
    _viewFailed = true;
    GLView* fallback = new GLView();
    fallback->setTitle(title);
    fallback->autorelease();
    return fallback;
}

void SdlPlatform::keepLoadedLibrariesMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

SdlView* SdlPlatform::getView() const { return dynamic_cast<SdlView*>(Director::getInstance()->getOpenGLView()); }

bool SdlPlatform::launch(Application& app) {
    _app = &app;
    _ended = false;
    _background = false;
    app.initGLContextAttrs();
    if (!app.applicationDidFinishLaunching()) return false;
    SdlView* view = getView();
    if (_viewFailed || !view) {
        log("SdlPlatform: the application has no window to show");
        return false;
    }
    view->show();
    return true;
}

int SdlPlatform::run(Application& app) {
    if (!_ready || !launch(app)) {
        endApplication();
        return 1;
    }
    runPaced();
    endApplication();
    return 0;
}

// Each frame advances the game by one frame interval; a frame that overruns its slot is
// not made up for (the game slows down rather than jumping). Events that arrive while a
// frame waits for its slot are handled then, and the frame still waits for its slot. When
// the next frame could change nothing (Director::isIdle), the loop sleeps until an event
// comes, or kIdleWakeMs at most (work queued from other threads waits that long), and the
// frames go on from then.
void SdlPlatform::runPaced() {
    Director* director = Director::getInstance();
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 deadline = SDL_GetPerformanceCounter();
    while (!director->isEnding()) {
        const float interval = director->getAnimationInterval();
        pumpEvents(0);
        if (director->isEnding()) break;
        director->mainLoop(interval);
        countTowardsStill(interval);
        countTowardsTap(interval);
        deadline += static_cast<Uint64>(static_cast<double>(interval) * frequency);
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= deadline) deadline = now;
        else waitUntil(deadline);
        if (!director->isEnding() && director->isIdle()) {
            pumpEvents(kIdleWakeMs);
            deadline = SDL_GetPerformanceCounter();
        }
    }
}

// Sleeps in the event queue until `deadline` (performance counter ticks). While paused (in
// the background) the loop sleeps there too.
void SdlPlatform::waitUntil(unsigned long long deadline) {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    for (Uint64 now = SDL_GetPerformanceCounter(); now < deadline; now = SDL_GetPerformanceCounter()) {
        // Rounded up: a wait of 0 ms would return at once and spin.
        const auto waitMs = static_cast<int>(((deadline - now) * 1000 + frequency - 1) / frequency);
        pumpEvents(waitMs);
        if (Director::getInstance()->isEnding()) return;
    }
}

// A frame of `seconds` towards SUGARFALL_STILL_AFTER; when it is reached, every node of the
// running scene is paused.
void SdlPlatform::countTowardsStill(float seconds) {
    if (_stillAfter < 0) return;
    _stillAfter -= seconds;
    if (_stillAfter > 0) return;
    _stillAfter = -1;
    if (Scene* scene = Director::getInstance()->getRunningScene()) pauseTree(scene);
    log("SdlPlatform: the scene is still from now on (SUGARFALL_STILL_AFTER)");
}

// A frame of `seconds` towards SUGARFALL_TAP_AFTER; when it is reached, a finger touches the
// middle of the screen and lifts (what closes a lesson or a popup waiting for any touch).
void SdlPlatform::countTowardsTap(float seconds) {
    if (_tapAfter < 0) return;
    _tapAfter -= seconds;
    if (_tapAfter > 0) return;
    _tapAfter = -1;
    Director* director = Director::getInstance();
    InputEvent touch;
    touch.location = Vec2(director->getVisibleSize().width / 2, director->getVisibleSize().height / 2);
    for (const auto type : {InputEvent::Type::TOUCH_BEGAN, InputEvent::Type::TOUCH_ENDED}) {
        touch.type = type;
        director->queueInput(touch);
    }
    log("SdlPlatform: a tap at the middle of the screen (SUGARFALL_TAP_AFTER)");
}

void SdlPlatform::step(float dt) {
    pumpEvents(0);
    Director::getInstance()->mainLoop(dt);
}

bool SdlPlatform::pumpEvents(int waitMilliseconds) {
    SDL_Event event;
    bool any = false;
    if (waitMilliseconds > 0 && SDL_WaitEventTimeout(&event, waitMilliseconds)) {
        handleEvent(event);
        any = true;
    }
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
        any = true;
    }
    return any;
}

void SdlPlatform::handleEvent(const SDL_Event& event) {
    Director* director = Director::getInstance();
    if (_audioWaiting && endsGesture(event)) openAudio();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            director->end();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            return;
        default:
            break;
    }
    SdlView* view = getView();
    InputEvent input;
    if (view && _input.translate(event, *view, input)) director->queueInput(input);
}

void SdlPlatform::handleWindowEvent(const SDL_Event& event) {
    SdlView* view = getView();
    if (!view || event.window.windowID != view->getWindowId()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Director::getInstance()->end();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
#ifdef __EMSCRIPTEN__
        case SDL_WINDOWEVENT_HIDDEN:  // the page's tab is hidden
#endif
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
#ifdef __EMSCRIPTEN__
        case SDL_WINDOWEVENT_SHOWN:
#endif
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            view->updateViewport();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelTouch();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            Director::getInstance()->setNeedsRedraw();
            break;
        default:
            break;
    }
}

void SdlPlatform::cancelTouch() {
    InputEvent input;
    if (_input.cancelTouch(input)) Director::getInstance()->queueInput(input);
}

// Minimising and SDL's lifecycle events may both arrive for one trip; the hooks run once.
void SdlPlatform::enterBackground() {
    if (_background) return;
    _background = true;
    cancelTouch();
    if (_app) _app->applicationDidEnterBackground();
    SettingsStore::getInstance()->flush();
}

void SdlPlatform::enterForeground() {
    if (!_background) return;
    _background = false;
    if (_app) _app->applicationWillEnterForeground();
    Director::getInstance()->setNeedsRedraw();
}

void SdlPlatform::endApplication() {
    if (_ended) return;
    _ended = true;
    Director::getInstance()->end();
    if (_app) _app->applicationWillEnd();
    SettingsStore::getInstance()->flush();
}

}  // namespace eng
