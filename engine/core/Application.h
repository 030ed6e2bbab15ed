#pragma once

namespace eng {

// The hooks a game implements; the platform calls them.
class Application {
public:
    virtual ~Application() = default;
    // Before the view is made: set GLView::setGLContextAttrs().
    virtual void initGLContextAttrs() {}
    // Build the view and run the first scene. Returns false to quit.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The game is ending (the loop has stopped); save what must be saved.
    virtual void applicationWillEnd() {}
};

}  // namespace eng
