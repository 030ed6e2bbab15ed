/*
 * Runs the engine without a window by driving the Director by hand. launch() starts the
 * application, each step() moves the virtual clock and runs the main loop once, and
 * endApplication() shuts down once per launch. Injected touches and keys are only queued on the
 * Director, so a step must follow before they take effect.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/SettingsStore.h"

namespace eng {

// The previous platform is read before this one takes its place, so that the destructor can put it
// back.
HeadlessPlatform::HeadlessPlatform() : _previous(Platform::current()) { Platform::setCurrent(this); }

HeadlessPlatform::~HeadlessPlatform() {
    // A platform installed after this one is left in place.
    if (Platform::current() == this) Platform::setCurrent(_previous);
}

GLView* HeadlessPlatform::createView(const std::string& title) {
    GLView* view = new GLView();
    view->setTitle(title);
    view->autorelease();
    return view;
}

bool HeadlessPlatform::launch(Application& app) {
    _app = &app;
    _ended = false;
    app.initGLContextAttrs();
    return app.applicationDidFinishLaunching();
}

int HeadlessPlatform::run(Application& app) {
    if (!launch(app)) return 1;
    Director* director = Director::getInstance();
    // A _maxFrames of 0 means no limit. The count is the Director's own total, not the frames run
    // by this call.
    while (!director->isEnding() && (_maxFrames == 0 || director->getTotalFrames() < _maxFrames)) {
        step(director->getAnimationInterval());
    }
    endApplication();
    return 0;
}

void HeadlessPlatform::step(float dt) {
    _clock += dt;
    Director::getInstance()->mainLoop(dt);
}

void HeadlessPlatform::runFor(float seconds, float dt) {
    double end = _clock + seconds;
    // Tolerance: a span that is a whole number of frames runs exactly that many.
    while (_clock < end - 1e-6) {
        // The last step is cut short: 0.1 s in steps of 0.04 s runs 0.04, 0.04 and 0.02.
        float left = static_cast<float>(end - _clock);
        step(left < dt ? left : dt);
    }
}

void HeadlessPlatform::enterBackground() {
    if (_app) _app->applicationDidEnterBackground();
    // Flushed after the hook, so settings it changes are saved too.
    SettingsStore::getInstance()->flush();
}

void HeadlessPlatform::enterForeground() {
    if (_app) _app->applicationWillEnterForeground();
}

void HeadlessPlatform::endApplication() {
    if (_ended) return;
    // Set before the calls below, so a nested call from the end hook returns at once.
    _ended = true;
    Director::getInstance()->end();
    if (_app) _app->applicationWillEnd();
    SettingsStore::getInstance()->flush();
}

namespace {
void queue(InputEvent::Type type, const Vec2& location, KeyCode key = KeyCode::KEY_NONE) {
    InputEvent event;
    event.type = type;
    event.location = location;
    event.key = key;
    Director::getInstance()->queueInput(event);
}
}  // namespace

void HeadlessPlatform::touchBegan(const Vec2& location) { queue(InputEvent::Type::TOUCH_BEGAN, location); }

void HeadlessPlatform::touchMoved(const Vec2& location) { queue(InputEvent::Type::TOUCH_MOVED, location); }

void HeadlessPlatform::touchEnded(const Vec2& location) { queue(InputEvent::Type::TOUCH_ENDED, location); }

void HeadlessPlatform::touchCancelled(const Vec2& location) { queue(InputEvent::Type::TOUCH_CANCELLED, location); }

void HeadlessPlatform::tap(const Vec2& location) {
    touchBegan(location);
    touchEnded(location);
}

void HeadlessPlatform::keyPressed(KeyCode key) { queue(InputEvent::Type::KEY_PRESSED, Vec2::ZERO, key); }

void HeadlessPlatform::keyReleased(KeyCode key) { queue(InputEvent::Type::KEY_RELEASED, Vec2::ZERO, key); }

}  // namespace eng
