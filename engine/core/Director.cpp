/*
 * Runs the game one frame at a time: mainLoop() runs queued functions, changes scenes, delivers
 * input, advances timers and actions, draws, then drains the autorelease pool. A scene passed to
 * replaceScene() waits in _nextScene until the next frame or the middle of a fade. Drawing records
 * the scene into _next, compares it with _shown and plays the whole frame or only the changed
 * regions; then the two lists swap. _needsRedraw forces a whole frame, while _changed only asks
 * for the comparison.
 */
#include "engine/core/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/base/Assert.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/FreedMemory.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/render/DisplayList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
Director* instance = nullptr;

// Above this share of the window, one whole frame is cheaper than replaying it per region.
constexpr float kWholeFrameCoverage = 0.6f;
}  // namespace

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()),
      _renderer(std::make_unique<NullRenderer>()),
      _shown(std::make_unique<DisplayList>()),
      _next(std::make_unique<DisplayList>()),
      _damage(std::make_unique<FrameDamage>()) {}

Director::~Director() = default;

// Empties the existing object instead of replacing it, so pointers from getInstance() stay valid.
void Director::reset() {
    Director* director = getInstance();
    director->teardown();
}

// Everything goes except the frame-end hooks, which services register once per process.
void Director::teardown() {
    _eventDispatcher->cancelTouch();
    // A waiting scene was never entered, so it is released without onExit() or cleanup().
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    _fading = false;
    _sceneLeft = false;
    AutoreleasePool::current().clear();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    // Objects autoreleased during the first drain or by the removals above landed in a new round,
    // which this second drain releases.
    AutoreleasePool::current().clear();
    if (_view) {
        _view->release();
        _view = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _mainThreadQueue.clear();
    }
    _inputQueue.clear();
    _designSize = Size(640, 1136);
    _animationInterval = 1.0f / 60;
    _animating = true;
    _ending = false;
    _needsRedraw = true;
    _changed = false;
    _partialRedraw = true;
    _haveShown = false;
    _shown->beginFrame(_designSize);
    _lastCost = FrameCost();
    _drawingEnabled = true;
    _frames = 0;
    _drawnFrames = 0;
}

void Director::runWithScene(Scene* scene) {
    ENG_ASSERT(scene && !_runningScene, "runWithScene needs a scene and no running one");
    // An installed assert handler may return instead of aborting, so the bad call is refused here
    // too.
    if (!scene || _runningScene) return;
    scene->retain();
    // Set before onEnter(), so a replaceScene() made from there is queued instead of starting a
    // second scene.
    _runningScene = scene;
    scene->onEnter();
    _needsRedraw = true;
}

void Director::replaceScene(Scene* scene) { replaceScene(scene, 0); }

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    ENG_ASSERT(scene != nullptr, "replaceScene of null");
    if (!scene) return;
    // With no scene to leave, the new one starts at once and the fade time is ignored.
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    // Retaining comes before releasing, so passing the scene that already waits cannot free it. A
    // later request replaces an earlier one that has not been switched to yet.
    scene->retain();
    if (_nextScene) _nextScene->release();
    _nextScene = scene;
    _fading = fadeSeconds > 0;
    _fade = Fade{fadeSeconds, 0, false};
    _changed = true;
    _eventDispatcher->cancelTouch();
    // Input stays off until advanceFade() finishes. A replacement without a fade turns it on
    // again, even when it interrupts a running fade.
    _eventDispatcher->setEnabled(!_fading);
}

void Director::setOpenGLView(GLView* view) {
    if (view) view->retain();
    if (_view) _view->release();
    _view = view;
    if (_view) _designSize = _view->getDesignResolutionSize();
}

// Null installs a NullRenderer, so _renderer can be used without a check. The new backend has not
// shown the last frame, so the next one is drawn whole.
void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
    _needsRedraw = true;
    _haveShown = false;
}

// Zero until a frame has been played. A 640 x 1136 design on 1280 x 2272 pixels gives (2, 2).
Vec2 Director::getPixelsPerUnit() const {
    if (!_haveShown) return Vec2::ZERO;
    const Size pixels = _renderer->getPixelSize();
    return Vec2(pixels.width / _designSize.width, pixels.height / _designSize.height);
}

void Director::runOnMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_queueMutex);
    _mainThreadQueue.push_back(std::move(function));
}

// Takes no lock, unlike runOnMainThread(), so call it on the thread that runs mainLoop().
void Director::queueInput(const InputEvent& event) { _inputQueue.push_back(event); }

void Director::addFrameEndHook(std::function<void()> hook) { _frameEndHooks.push_back(std::move(hook)); }

bool Director::isIdle() const {
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        if (!_mainThreadQueue.empty()) return false;
    }
    // In the background a frame runs only the main-thread queue.
    if (!_animating) return true;
    if (_nextScene || _fading || _keepTicking || !_inputQueue.empty()) return false;
    // With drawing disabled, drawScene() leaves these flags set, so counting them would keep the
    // loop awake for nothing.
    if (_drawingEnabled && (_needsRedraw || _changed)) return false;
    return !_scheduler->hasActiveEntries() && !_actionManager->hasUnpausedActions();
}

void Director::mainLoop(float dt) {
    runMainThreadQueue();
    // Cleared every frame, so whatever sets it must do so again during the frame to keep isIdle()
    // false.
    _keepTicking = false;
    if (!_animating) return;
    ++_frames;
    if (_sceneLeft) releaseLeftPictures();
    if (_nextScene && !_fading) switchToNextScene();
    if (_fading) advanceFade(dt);
    dispatchInput();
    _scheduler->update(dt);
    _actionManager->update(dt);
    drawScene();
    for (auto& hook : _frameEndHooks) hook();
    // Drained last, so objects autoreleased during the frame live through drawing and the hooks.
    AutoreleasePool::current().clear();
}

// The frame after a scene left (the next one the loop runs; it does not wake for it): what
// the scene let go of has gone with the last drain. The atlas may have been packed again,
// and its pages then draw the pictures from other places, so the frame is drawn whole. The
// heap they took goes back to the system.
void Director::releaseLeftPictures() {
    _sceneLeft = false;
    if (TextureCache::getInstance()->removeUnusedTextures() > 0) _needsRedraw = true;
    FreedMemory::giveBack();
}

void Director::runMainThreadQueue() {
    // The functions run outside the lock, so they may call runOnMainThread() themselves; what they
    // add waits for the next frame.
    std::vector<std::function<void()>> queue;
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        queue.swap(_mainThreadQueue);
    }
    for (auto& function : queue) function();
}

void Director::switchToNextScene() {
    Scene* old = _runningScene;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    _runningScene = _nextScene;
    // Cleared before onEnter(), so a replacement requested there is kept for a later switch. The
    // reference taken by replaceScene() passes to _runningScene.
    _nextScene = nullptr;
    if (old) old->release();
    _sceneLeft = old != nullptr;
    _runningScene->onEnter();
    _needsRedraw = true;
}

// The screen darkens over the first half and clears over the second; the scenes change
// places at the midpoint.
void Director::advanceFade(float dt) {
    _fade.elapsed += dt;
    if (!_fade.switched && _fade.elapsed >= _fade.total / 2) {
        _fade.switched = true;
        switchToNextScene();
    }
    // The small tolerance absorbs rounding in the summed frame times. One long frame can pass both
    // the midpoint and the end; the switch above still comes first.
    if (_fade.elapsed >= _fade.total - 1e-5f) {
        _fading = false;
        _eventDispatcher->setEnabled(true);
    }
    // Also set on the last step, so the frame without the overlay gets drawn.
    _changed = true;
}

void Director::dispatchInput() {
    std::vector<InputEvent> events;
    // Events queued by a handler wait for the next frame.
    events.swap(_inputQueue);
    for (const InputEvent& event : events) _eventDispatcher->dispatch(event, _runningScene);
}

void Director::drawScene() {
    if (!_drawingEnabled || (!_needsRedraw && !_changed)) return;
    const bool forced = _needsRedraw || !_haveShown;
    // Cleared before recording, so a change flagged while the scene is visited asks for another
    // frame.
    _needsRedraw = false;
    _changed = false;
    recordFrame(*_next);
    // A backend that keeps no frame draws every changed frame whole: it needs to know only
    // whether anything changed.
    const bool regionsWanted = _partialRedraw && _renderer->keepsFrame();
    FrameDamage::Result damage;
    if (!forced) {
        damage = _damage->compare(*_shown, *_next, kWholeFrameCoverage, !regionsWanted);
        // Nothing visible differs, so neither the renderer nor the view is touched.
        if (!damage.whole && damage.regions.empty()) {
            std::swap(_shown, _next);
            return;
        }
    }
    // Regions covering 0.5 of the window are replayed one by one; at 0.7 the whole frame is drawn.
    const bool partial = !forced && regionsWanted && !damage.whole && damage.coverage <= kWholeFrameCoverage;
    playFrame(*_next, partial ? &damage.regions : nullptr);
    std::swap(_shown, _next);
    _haveShown = true;
}

// Draws at once without advancing timers, actions or fades. The recording already holds the
// pending changes, so both flags are cleared afterwards.
void Director::drawWholeFrameNow() {
    if (!_drawingEnabled) return;
    recordFrame(*_next);
    playFrame(*_next, nullptr);
    std::swap(_shown, _next);
    _haveShown = true;
    _needsRedraw = false;
    _changed = false;
}

void Director::recordFrame(DisplayList& frame) {
    frame.beginFrame(_designSize);
    if (_runningScene) _runningScene->visit(frame, AffineTransform::identity());
    // Recorded after the scene, so the overlay lies on top of it.
    if (_fading) {
        frame.setSource(&_fade);
        drawFadeOverlay(frame);
    }
    frame.endFrame();
}

// Null regions mean the whole frame.
void Director::playFrame(const DisplayList& frame, const std::vector<Rect>* regions) {
    ++_drawnFrames;
    const Size pixels = _renderer->getPixelSize();
    const Vec2 perUnit(pixels.width / _designSize.width, pixels.height / _designSize.height);
    FrameCost cost;
    cost.windowPixels = static_cast<double>(pixels.width) * pixels.height;
    DisplayList::PlayCost play;
    if (!regions) {
        _renderer->beginFrame(_designSize);
        frame.play(*_renderer, nullptr, perUnit, play);
        cost.whole = true;
        cost.regions = 1;
        cost.pixelsRedrawn = cost.windowPixels;
    } else {
        _renderer->beginPartialFrame(_designSize);
        for (const Rect& region : *regions) {
            // The backend clears and redraws whole pixels, so every quad that reaches them
            // is played, not only those inside the region itself.
            const PixelRect box = toPixels(region, _designSize, pixels);
            // One extra pixel on each side: a box at x 10, 20 wide, becomes 9 to 31, which at 2
            // pixels per unit is 4.5 to 15.5 units.
            const Rect reach(static_cast<float>(box.x - 1) / perUnit.x, static_cast<float>(box.y - 1) / perUnit.y,
                             static_cast<float>(box.width + 2) / perUnit.x, static_cast<float>(box.height + 2) / perUnit.y);
            _renderer->beginRegion(region, frame.hides(reach));
            frame.play(*_renderer, &reach, perUnit, play);
            cost.pixelsRedrawn += static_cast<double>(box.area());
        }
        cost.regions = static_cast<unsigned int>(regions->size());
    }
    _renderer->endFrame();
    if (_view) _view->swapBuffers();
    cost.quads = play.quads;
    cost.pixelsFilled = play.pixelsFilled + _renderer->lastPassPixels();
    cost.drawCalls = _renderer->lastDrawCalls();
    cost.stencilPasses = _renderer->lastStencilPasses();
    cost.pixelsShown = _renderer->lastShownPixels();
    _lastCost = cost;
}

void Director::drawFadeOverlay(Renderer& renderer) {
    float half = _fade.total / 2;
    // For a one-second fade, half is 0.5: at 0.25 s t is 0.5 and at 0.75 s it is 1.5, both giving
    // darkness 0.5. A zero length skips the division and gives a clear overlay.
    float t = half > 0 ? std::clamp(_fade.elapsed / half, 0.0f, 2.0f) : 2.0f;
    float darkness = t <= 1 ? t : 2 - t;
    Quad quad;
    quad.position[0] = Vec2(0, 0);
    quad.position[1] = Vec2(_designSize.width, 0);
    quad.position[2] = Vec2(0, _designSize.height);
    quad.position[3] = Vec2(_designSize.width, _designSize.height);
    for (Color4B& c : quad.color) c = Color4B(0, 0, 0, static_cast<uint8_t>(darkness * 255));
    renderer.drawQuad(quad, nullptr, BlendMode::ALPHA);
}

}  // namespace eng
