#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/KeyCode.h"
#include "engine/core/Platform.h"

namespace eng {

// No window, no sound device, a virtual clock. Tests and tools launch an application (or
// just run scenes on the Director) and step frames; input goes in through the same queue
// the desktop fills, so a press and a release injected before one step both arrive, in
// order, in that frame.
class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();
    ~HeadlessPlatform() override;

    GLView* createView(const std::string& title) override;
    // Launches and steps 1/60 s frames until the Director ends or `maxFrames` have run.
    int run(Application& app) override;
    void setMaxFrames(unsigned long long frames) { _maxFrames = frames; }

    // Launch only (initGLContextAttrs, applicationDidFinishLaunching); false if it failed.
    bool launch(Application& app);
    // One frame of dt seconds; the clock advances by dt.
    void step(float dt = 1.0f / 60);
    // Frames of dt until `seconds` of game time have passed (the last frame may be short).
    void runFor(float seconds, float dt = 1.0f / 60);
    double now() const { return _clock; }

    void enterBackground();
    void enterForeground();
    // Stops the loop and runs the application's end hook, then flushes the settings store.
    void endApplication();

    void touchBegan(const Vec2& location);
    void touchMoved(const Vec2& location);
    void touchEnded(const Vec2& location);
    void touchCancelled(const Vec2& location);
    void tap(const Vec2& location);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

private:
    Application* _app = nullptr;
    Platform* _previous = nullptr;
    double _clock = 0;
    unsigned long long _maxFrames = 0;
    bool _ended = false;
};

}  // namespace eng
