#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "tests/engine/platform/sdl/SdlTestSupport.h"

namespace {

// Builds SDL events aimed at the platform's own window and records what the engine's listeners
// hear. Recording starts only once listen() is called, so the input tests call it before they
// step.
class SdlPlatformTest : public sftest::SdlTest {
protected:
    // Hears every touch and key, as "began 320,568" / "key-down 6".
    void listen() {
        auto* touches = eng::EventListenerTouch::create();
        // heard() returns nothing, so the comma operator supplies the true that this callback has
        // to return.
        touches->onTouchBegan = [this](eng::Touch* t) { return heard("began", t), true; };
        touches->onTouchMoved = [this](eng::Touch* t) { heard("moved", t); };
        touches->onTouchEnded = [this](eng::Touch* t) { heard("ended", t); };
        touches->onTouchCancelled = [this](eng::Touch* t) { heard("cancelled", t); };
        auto* keys = eng::EventListenerKeyboard::create();
        // Keys are recorded by their numeric code, and every key that acts as Back comes out as 6.
        keys->onKeyPressed = [this](eng::KeyCode k) { events.push_back("key-down " + std::to_string(static_cast<int>(k))); };
        keys->onKeyReleased = [this](eng::KeyCode k) { events.push_back("key-up " + std::to_string(static_cast<int>(k))); };
        eng::EventDispatcher* dispatcher = eng::Director::getInstance()->getEventDispatcher();
        dispatcher->addEventListenerWithFixedPriority(touches, 1);
        dispatcher->addEventListenerWithFixedPriority(keys, 1);
    }
    void heard(const char* phase, eng::Touch* touch) {
        events.push_back(std::string(phase) + " " + std::to_string(static_cast<int>(touch->getLocation().x)) + "," +
                         std::to_string(static_cast<int>(touch->getLocation().y)));
    }

    // SDL_Event is a union, so motion and button events fill different members. SDL copies the
    // event into its queue, which is why a local one will do here and in the helpers below.
    void mouse(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = view()->getWindowId();
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.windowID = view()->getWindowId();
            event.button.button = button;
            event.button.x = x;
            event.button.y = y;
        }
        SDL_PushEvent(&event);
    }
    void key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = view()->getWindowId();
        event.key.keysym.scancode = code;
        event.key.repeat = repeat;
        SDL_PushEvent(&event);
    }
    void window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = view()->getWindowId();
        event.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&event);
    }
    void lifecycle(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    std::vector<std::string> events;
};

TEST_F(SdlPlatformTest, OpensTheGameWindowAtTheZoomedDesignSize) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(view()->getWindow(), &width, &height);
    // The design size times the zoom: 640 * 0.75 = 480 and 1136 * 0.75 = 852.
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 852);
    // Centred for the zoomed size, not for the design size it was created at.
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(view()->getWindow()), &display), 0);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(view()->getWindow(), &x, &y);
    EXPECT_EQ(x, display.x + (display.w - 480) / 2);
    EXPECT_EQ(y, display.y + (display.h - 852) / 2);
    EXPECT_STREQ(SDL_GetWindowTitle(view()->getWindow()), "Sugarfall");
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    EXPECT_EQ(stencil, 8);
    // The design is stretched to fill the window exactly, so all of it stays visible whatever the
    // window's size.
    EXPECT_EQ(eng::Director::getInstance()->getVisibleSize(), eng::Size(640, 1136));
}

TEST_F(SdlPlatformTest, TheLeftButtonIsTheTouchAndEscapeBackspaceAndBackAreTheBackKey) {
    listen();
    // The window's middle is the design's middle; its top-left quarter point is (160, 852).
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 240, 426);
    mouse(SDL_MOUSEMOTION, 0, 120, 213);
    // Sent while the left button is held, so it also shows that another button does not disturb
    // the touch in progress.
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 213);
    mouse(SDL_MOUSEMOTION, 0, 1, 1);  // not pressed: no touch
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1);  // a repeat
    key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    key(SDL_KEYUP, SDL_SCANCODE_AC_BACK);
    key(SDL_KEYDOWN, SDL_SCANCODE_A);
    step();
    // Eleven events went in and seven come out. The right button, the motion after release, the
    // key repeat and the letter key leave no trace.
    const std::vector<std::string> expected = {"began 320,568", "moved 160,852", "ended 160,852", "key-down 6",
                                               "key-up 6",      "key-down 6",    "key-up 6"};
    EXPECT_EQ(events, expected);
}

// A window dragged wide (1200 x 852) shows the game 480 wide in its middle: a touch maps
// through that box, and a press on a band beside it is no touch at all.
TEST_F(SdlPlatformTest, InAWideWindowTouchesMapThroughTheGameAndTheBandsTakeNone) {
    view()->resizeWindow(eng::Size(1200, 852));
    listen();
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 426);  // the left band
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 426);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1150, 10);  // the right band
    mouse(SDL_MOUSEMOTION, 0, 600, 426);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 426);
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 600, 426);  // the middle
    mouse(SDL_MOUSEMOTION, 0, 480, 213);
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 480, 213);
    step();
    const std::vector<std::string> expected = {"began 320,568", "moved 160,852", "ended 160,852"};
    EXPECT_EQ(events, expected);
}

TEST_F(SdlPlatformTest, LosingFocusCancelsATouchInProgress) {
    listen();
    mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 240, 426);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    // Arrives after the cancel and must not produce an "ended" as well: a touch finishes once.
    mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 240, 426);
    step();
    // The focus event carries no position, so the cancel reports the touch's last known place.
    const std::vector<std::string> expected = {"began 320,568", "cancelled 320,568"};
    EXPECT_EQ(events, expected);
}

TEST_F(SdlPlatformTest, MinimiseRestoreAndAppEventsReachTheHooksOncePerTrip) {
    // Going to the background is reported twice here, by the window and by the app event, and the
    // return is too. Each pair must reach the application as one hook.
    window(SDL_WINDOWEVENT_MINIMIZED);
    lifecycle(SDL_APP_WILLENTERBACKGROUND);
    step();
    EXPECT_TRUE(platform->isInBackground());
    lifecycle(SDL_APP_DIDENTERFOREGROUND);
    window(SDL_WINDOWEVENT_RESTORED);
    step();
    // A second trip, with both events in one step, shows that the hooks fire again after a return
    // and that a short trip is not dropped.
    lifecycle(SDL_APP_WILLENTERBACKGROUND);
    lifecycle(SDL_APP_DIDENTERFOREGROUND);
    step();
    const std::vector<std::string> expected = {"launch", "background", "foreground", "background", "foreground"};
    EXPECT_EQ(app.hooks, expected);
}

TEST_F(SdlPlatformTest, ClosingTheWindowEndsTheLoopAndRunsTheEndHook) {
    window(SDL_WINDOWEVENT_CLOSE);
    step();
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
    // Called twice on purpose: the end hook must run once however often the end is requested.
    platform->endApplication();
    platform->endApplication();
    EXPECT_EQ(app.hooks.back(), "end");
    EXPECT_EQ(std::count(app.hooks.begin(), app.hooks.end(), "end"), 1);
}

// run() is what the game calls: it launches, loops until SDL quits and ends cleanly.
TEST(SdlPlatformRunTest, RunsUntilQuitThenEnds) {
    eng::Director::reset();
    {
        eng::SdlPlatform platform;
        ASSERT_TRUE(platform.isReady());
        sftest::SdlTestApp app;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        // Pushed after the platform is built, since SDL's event queue has to be running to accept
        // it. The quit is already waiting when run() starts, yet the launch hook must still come
        // first.
        SDL_PushEvent(&quit);
        EXPECT_EQ(platform.run(app), 0);
        sftest::keepLoadedLibrariesMapped();
        const std::vector<std::string> expected = {"launch", "end"};
        EXPECT_EQ(app.hooks, expected);
        // The director is reset while the platform still exists, so whatever it holds of the view
        // and scene goes before the window does. The fixture tears down in the same order.
        eng::Director::reset();
    }
}

// Events arriving while a frame waits for its slot (the mouse moving over the window) are
// handled, but the next frame still waits: 30 frames take 29 frame intervals at least, never
// less (a lower bound only, which a slow machine cannot break).
TEST(SdlPlatformRunTest, EventsDoNotHurryTheFrames) {
    eng::Director::reset();
    {
        eng::SdlPlatform platform;
        ASSERT_TRUE(platform.isReady());
        sftest::SdlTestApp app;
        int frames = 0;
        // Busy frames: an idle scene would sleep between them anyway.
        eng::Director::getInstance()->addFrameEndHook([&frames] {
            eng::Director::getInstance()->keepTicking();
            SDL_Event event{};
            // Each frame leaves one event in the queue, so the wait for the next frame is
            // interrupted every time. The thirtieth pushes the quit instead.
            event.type = ++frames < 30 ? SDL_USEREVENT : SDL_QUIT;
            SDL_PushEvent(&event);
        });
        // Started before the launch, whose time can only lengthen the result and so cannot make
        // the lower bound fail.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(platform.run(app), 0);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        sftest::keepLoadedLibrariesMapped();
        EXPECT_EQ(frames, 30);
        // Thirty frames have 29 gaps between them. The factor 0.95 allows for timer rounding: at
        // 60 frames a second the bound is 29 / 60 * 0.95, about 0.46 s.
        EXPECT_GE(took.count(), 29 * eng::Director::getInstance()->getAnimationInterval() * 0.95);
        eng::Director::reset();
    }
}

// A scene where nothing can change sleeps in the event queue instead of ticking at 60 a
// second: over 0.5 s from its first frame an idle loop runs a handful of frames (at most one
// per 100 ms wait and one per event), and the event that ends the loop still reaches it.
TEST(SdlPlatformRunTest, AnIdleSceneSleepsUntilAnEvent) {
    eng::Director::reset();
    {
        eng::SdlPlatform platform;
        ASSERT_TRUE(platform.isReady());
        sftest::SdlTestApp app;
        int frames = 0;
        std::thread quitter;
        eng::Director::getInstance()->addFrameEndHook([&frames, &quitter] {
            // Only the first frame gets past this line, so a single thread is started and its half
            // second counts from the end of that frame.
            if (frames++ > 0) return;
            quitter = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                // SDL allows events to be pushed from any thread, so this one can wake the loop
                // sleeping on the main thread.
                SDL_PushEvent(&quit);
            });
        });
        EXPECT_EQ(platform.run(app), 0);
        // A std::thread destroyed while still joinable ends the program. If no frame ran, none was
        // started and there is nothing to join.
        if (quitter.joinable()) quitter.join();
        sftest::keepLoadedLibrariesMapped();
        EXPECT_GT(frames, 0);
        // Half a second holds five waits of 100 ms, so 10 leaves room for frames caused by events,
        // while a loop ticking at 60 a second would reach about 30.
        EXPECT_LE(frames, 10);
        eng::Director::reset();
    }
}

}  // namespace
