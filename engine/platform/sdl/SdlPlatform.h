#pragma once

#include <string>

#include "engine/core/Platform.h"
#include "engine/platform/sdl/SdlInput.h"

union SDL_Event;

namespace eng {

class SdlView;

// The desktop platform: SDL2 video and events, the GL view, the audio backend. It starts
// SDL's video with the normal driver and falls back to the "offscreen" driver (EGL, no
// display needed, the same frames) when no display is set (DISPLAY and WAYLAND_DISPLAY
// unset, SDL_VIDEODRIVER not chosen) or the normal driver fails to start.
//
// run() launches the application, shows the window and runs a frame every
// Director::getAnimationInterval() seconds of real time, each advancing the game by that
// interval, until the Director ends (closing the window ends it); then the application's
// end hook runs and the settings store is flushed. Minimising / restoring the window and
// SDL's app lifecycle events reach the background / foreground hooks (the settings store
// is flushed on the way to the background; in a browser a hidden tab goes there too). At
// start-up it installs the SDL_mixer audio backend, or keeps the silent one when no device
// opens; in a browser the device opens when the first touch or click ends, and music asked
// for before then starts there. Tools and tests drive frames themselves with
// launch() and step(), which do not wait for the clock. With SUGARFALL_WHOLE_FRAMES set in
// the environment every changed frame is drawn whole (the measurements' reference); with
// SUGARFALL_STILL_AFTER=SECONDS every node of the running scene is paused once the game
// has run that long, so that nothing moves any more (a still screen, for measurements).
class SdlPlatform : public Platform {
public:
    SdlPlatform();
    ~SdlPlatform() override;

    // False when SDL's video could not start at all (then nothing else works).
    bool isReady() const { return _ready; }
    bool isOffscreen() const { return _offscreen; }
    const std::string& getVideoDriver() const { return _driver; }

    // The window view; when it cannot be made, a headless view (so the application can
    // still configure it) and run() / launch() report the failure.
    GLView* createView(const std::string& title) override;
    int run(Application& app) override;

    // initGLContextAttrs, applicationDidFinishLaunching, then shows the window; false when
    // the application declined or no window could be made.
    bool launch(Application& app);
    // Handles pending SDL events, then runs one frame of dt seconds, without waiting.
    void step(float dt = 1.0f / 60);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _background; }
    const SdlInput& getInput() const { return _input; }
    // Whether the SDL_mixer backend is installed (in a browser: after the first touch).
    bool isAudioOpen() const { return _audioInstalled; }
    // Stops the loop and runs the application's end hook, then flushes the settings store.
    void endApplication();
    // The view made by createView(), or null.
    SdlView* getView() const;
    // Keeps every shared library loaded now (the GL driver, EGL, LLVM) mapped until the
    // process ends. The driver keeps caches for the life of the process but is unloaded
    // when SDL quits, after which a leak checker can no longer see the pointers that held
    // them and reports them all; kept mapped, they stay reachable. Call it before the
    // platform goes, in programs and tests that run under the leak checker.
    static void keepLoadedLibrariesMapped();

private:
    void startVideo();
    void startAudio();
    void openAudio();
    static bool endsGesture(const SDL_Event& event);
    bool pumpEvents(int waitMilliseconds);
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void cancelTouch();
    void runPaced();
    void waitUntil(unsigned long long deadline);
    void countTowardsStill(float seconds);
    void countTowardsTap(float seconds);

    Platform* _previous = nullptr;
    Application* _app = nullptr;
    SdlInput _input;
    bool _ready = false;
    bool _offscreen = false;
    bool _viewFailed = false;
    bool _audioInstalled = false;
    bool _audioWaiting = false;
    bool _background = false;
    bool _ended = false;
    std::string _driver;
    // Game seconds until the scene is paused for good; negative: never.
    float _stillAfter = -1;
    // Game seconds until one tap at the middle of the screen; negative: never.
    float _tapAfter = -1;
};

}  // namespace eng
