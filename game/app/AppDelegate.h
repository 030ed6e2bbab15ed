#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/Application.h"

// The application object: sets up the view and the frame driver, adds the "res" search
// path, has a failed save shown to the player and runs the loading screen; saves and pauses
// the music when the app goes to the background, resumes it and lets the board take
// touches again on the way back, and saves once more when it ends.
class AppDelegate : public eng::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillEnd() override;

    static constexpr float FRAME_ZOOM = 0.75f;
    // Around the game in a window of another shape: the deep plum the browser page shows
    // around its canvas too.
    static constexpr eng::Color3B BAND_COLOR{42, 24, 56};
    static constexpr float DESIGN_WIDTH = 640;
    static constexpr float DESIGN_HEIGHT = 1136;
};
