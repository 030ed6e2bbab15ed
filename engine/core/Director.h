#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/InputEvent.h"
#include "engine/render/FrameCost.h"

namespace eng {

class ActionManager;
class DisplayList;
class EventDispatcher;
class FrameDamage;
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
// The draw records the scene into a display list and compares it with the last frame's.
// Nothing different: nothing is drawn or shown. Otherwise, on a backend that keeps its
// frame, only the changed rectangles are drawn again, unless they cover most of the window;
// a new scene, a resize or an explicit setNeedsRedraw() draws the whole window.
//
// replaceScene() takes effect at the start of the next frame; the old scene leaves
// (onExit, cleanup) and is released then; at the start of the frame after, the texture
// cache lets go of the pictures nothing holds any more (TextureCache::removeUnusedTextures). With a fade, the screen fades to black over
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
    // Pixels of the drawable per design unit, across and up; zero until the renderer has
    // drawn a frame (it learns its pixels then).
    Vec2 getPixelsPerUnit() const;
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
    // Whether the next frame could change nothing: no scene to switch to and no fade, no
    // input or main-thread work queued, nothing waiting to be drawn, no update, timer or
    // action that is not paused, and nothing asked for more frames during the last one
    // (keepTicking). Only an event can change that, so the platform may wait for one.
    bool isIdle() const;
    // A frame-end hook that still counts frames (a settings write to retry) asks for the
    // next frame even when the scene is idle.
    void keepTicking() { _keepTicking = true; }

    // Thread-safe: the function runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> function);
    // Input from the platform; delivered in order at the next frame.
    void queueInput(const InputEvent& event);
    // Runs after the draw, every frame.
    void addFrameEndHook(std::function<void()> hook);

    void mainLoop(float dt);
    unsigned long long getTotalFrames() const { return _frames; }
    unsigned long long getDrawnFrames() const { return _drawnFrames; }
    // The next frame is drawn whole (the window lost its contents, a screenshot, a resize).
    void setNeedsRedraw() { _needsRedraw = true; }
    // Something in the scene may look different; the next frame is recorded and what
    // changed is drawn.
    void markChanged() { _changed = true; }
    // Off: every frame that changed is drawn whole (the reference the partial frames are
    // compared with). On by default; reset() turns it back on.
    void setPartialRedrawEnabled(bool enabled) { _partialRedraw = enabled; }
    bool isPartialRedrawEnabled() const { return _partialRedraw; }
    // Draws the running scene whole now, without running a frame.
    void drawWholeFrameNow();
    // The cost of the last frame drawn (regions, pixels, draw calls).
    const FrameCost& getLastFrameCost() const { return _lastCost; }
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
    void releaseLeftPictures();
    void drawScene();
    void recordFrame(DisplayList& frame);
    void playFrame(const DisplayList& frame, const std::vector<Rect>* regions);
    void drawFadeOverlay(Renderer& renderer);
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
    bool _changed = false;
    bool _keepTicking = false;
    bool _sceneLeft = false;
    bool _partialRedraw = true;
    bool _drawingEnabled = true;
    // The last frame drawn and the one being made.
    std::unique_ptr<DisplayList> _shown;
    std::unique_ptr<DisplayList> _next;
    bool _haveShown = false;
    std::unique_ptr<FrameDamage> _damage;
    FrameCost _lastCost;
    unsigned long long _frames = 0;
    unsigned long long _drawnFrames = 0;

    mutable std::mutex _queueMutex;
    std::vector<std::function<void()>> _mainThreadQueue;
    std::vector<InputEvent> _inputQueue;
    std::vector<std::function<void()>> _frameEndHooks;
};

}  // namespace eng
