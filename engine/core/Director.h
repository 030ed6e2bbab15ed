#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/InputEvent.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;

// The frame driver. One frame (mainLoop) runs, in order: functions queued for the main
// thread, a pending scene change, the queued input events, the scheduler, the actions,
// the draw (skipped when nothing visible changed), the end-of-frame hooks (the settings
// store's coalesced write), and the autorelease pool's drain.
//
// replaceScene() takes effect at the start of the next frame; the old scene leaves
// (onExit, cleanup) and is released then. With a fade, the screen fades to black over
// the first half and back over the second; the new scene enters at the start and input is
// held off until the fade ends. While animation is stopped, mainLoop() does nothing.
class Director {
public:
    static Director* getInstance();
    // Tears down scenes, timers, actions and listeners and starts afresh (tests, tools).
    static void reset();

    // Puts the first scene on stage at once (it enters now).
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, float fadeSeconds);
    // The scene on stage; during a fade, the old one until the midpoint, then the new one.
    Scene* getRunningScene() const { return _runningScene; }
    bool isInTransition() const { return _fading; }

    Size getVisibleSize() const { return _designSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    void setDesignSize(const Size& size) { _designSize = size; }
    float getAnimationInterval() const { return _animationInterval; }
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& getRenderer() { return *_renderer; }

    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }
    // Asks the loop to end; the platform leaves its loop after the current frame.
    void end() { _ending = true; }
    bool isEnding() const { return _ending; }

    // Thread-safe: the function runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> function);
    // Input from the platform; delivered in order at the next frame.
    void queueInput(const InputEvent& event);
    // Runs after the draw, every frame.
    void addFrameEndHook(std::function<void()> hook);

    void mainLoop(float dt);
    unsigned long long getTotalFrames() const { return _frames; }
    unsigned long long getDrawnFrames() const { return _drawnFrames; }
    // Something visible changed; the next frame is drawn.
    void setNeedsRedraw() { _needsRedraw = true; }
    // Tools that only play (the bot) turn drawing off: frames run every phase but the
    // draw. Nothing the game decides depends on it. reset() turns it back on.
    void setDrawingEnabled(bool enabled) {
        _drawingEnabled = enabled;
        _needsRedraw = true;
    }
    bool isDrawingEnabled() const { return _drawingEnabled; }

    Scheduler* getScheduler() { return _scheduler.get(); }
    ActionManager* getActionManager() { return _actionManager.get(); }
    EventDispatcher* getEventDispatcher() { return _eventDispatcher.get(); }

private:
    Director();
    ~Director();
    void runMainThreadQueue();
    void applySceneChange();
    void dispatchInput();
    void advanceFade(float dt);
    void switchToNextScene();
    void drawScene();
    void drawFadeOverlay();
    void teardown();

    struct Fade {
        float total = 0;
        float elapsed = 0;
        bool switched = false;
    };

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    std::unique_ptr<Renderer> _renderer;
    GLView* _view = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Fade _fade;
    bool _fading = false;
    Size _designSize{640, 1136};
    float _animationInterval = 1.0f / 60;
    bool _animating = true;
    bool _ending = false;
    bool _needsRedraw = true;
    bool _drawingEnabled = true;
    unsigned long long _frames = 0;
    unsigned long long _drawnFrames = 0;

    std::mutex _queueMutex;
    std::vector<std::function<void()>> _mainThreadQueue;
    std::vector<InputEvent> _inputQueue;
    std::vector<std::function<void()>> _frameEndHooks;
};

}  // namespace eng
