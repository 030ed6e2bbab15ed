/*
 * Hosts the game inside the tool and moves it on by hand, one fixed frame at a time. Input is
 * queued on the director and takes effect in the frame run after it, and game time moves only with
 * frames or through the shared DriveTime. start, stop, restart and kill imitate separate processes
 * by resetting the global state in between, while the data folder and the clock carry over.
 */
#include "tools/tool/DriveGame.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"
#include "game/app/AppDelegate.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/ScreenFlow.h"

DriveGame::DriveGame(const std::string& dataDir, std::time_t clockStart, bool withPictures)
    : _host(withPictures), _dataDir(dataDir) {
    _time.start = clockStart;
    eng::SettingsStore::reset();
    // The reset gives a fresh store, which must be pointed at the run's folder before anything
    // reads or saves settings.
    eng::SettingsStore::getInstance()->setDirectory(_dataDir);
}

DriveGame::~DriveGame() {
    if (_app) {
        _host.endApplication();
        stop();
    }
    eng::SettingsStore::reset();
}

// What a new process would not have: the singletons, the caches, the music playing.
void DriveGame::forgetProcess() {
    QvDataManager::resetForTests();
    QvHelper::resetForTests();
    eng::LayoutReader::purgeCache();
    eng::ArmatureDataManager::getInstance()->removeAll();
    eng::AudioPlayer::getInstance()->stopBackgroundMusic();
    eng::AudioPlayer::getInstance()->stopAllEffects();
    // The settings go last and get their folder back at once; without that line the next launch
    // would not use this run's saves.
    eng::SettingsStore::reset();
    eng::SettingsStore::getInstance()->setDirectory(_dataDir);
}

bool DriveGame::start() {
    forgetProcess();
    // Set after forgetProcess, which resets QvHelper, and before the launch, so that the first
    // scene already sees the run's time. `_time` itself is not reset, so time goes on across
    // restarts.
    QvHelper::getInstance()->setClock(std::make_unique<DriveClock>(&_time));
    _app = std::make_unique<AppDelegate>();
    const bool launched = _host.launch(*_app);
    // Only shots draw; nothing the game decides depends on drawing.
    eng::Director::getInstance()->setDrawingEnabled(false);
    return launched;
}

void DriveGame::stop() {
    // The director is reset while the app object still exists; the app is released last.
    eng::Director::reset();
    ScreenFlow::setCurrent(nullptr);
    _app.reset();
}

void DriveGame::frame() {
    // Once the game has ended, further frames do nothing and the clock stands still. The check
    // after the step catches the frame in which it ended, so the app is told there and not again
    // by later calls.
    if (hasEnded()) return;
    _host.step(FRAME_SECONDS);
    _time.seconds += FRAME_SECONDS;
    if (hasEnded()) _host.endApplication();
}

bool DriveGame::hasEnded() { return eng::Director::getInstance()->isEnding(); }

void DriveGame::runFor(double seconds) {
    // Adding 0.5 rounds to the nearest frame: at 60 frames a second, 0.12 s is 7.2 frames and runs
    // 7, while 0.13 s is 7.8 and runs 8.
    const long frames = static_cast<long>(seconds / FRAME_SECONDS + 0.5);
    for (long i = 0; i < frames; ++i) frame();
}

void DriveGame::touch(eng::InputEvent::Type type, const eng::Vec2& at) {
    eng::InputEvent event;
    event.type = type;
    event.location = at;
    eng::Director::getInstance()->queueInput(event);
}

void DriveGame::tap(const eng::Vec2& at) {
    touch(eng::InputEvent::Type::TOUCH_BEGAN, at);
    // Press and release are handled in the same frame.
    touch(eng::InputEvent::Type::TOUCH_ENDED, at);
    frame();
}

void DriveGame::drag(const eng::Vec2& from, const eng::Vec2& to) {
    touch(eng::InputEvent::Type::TOUCH_BEGAN, from);
    // The press gets a frame of its own before the finger moves. The release shares the frame of
    // the last move, so a drag takes DRAG_FRAMES + 1 frames.
    frame();
    for (int i = 1; i <= DRAG_FRAMES; ++i) {
        const float part = static_cast<float>(i) / DRAG_FRAMES;
        const eng::Vec2 at(from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part);
        touch(eng::InputEvent::Type::TOUCH_MOVED, at);
        if (i == DRAG_FRAMES) touch(eng::InputEvent::Type::TOUCH_ENDED, to);
        frame();
    }
}

void DriveGame::pressBack() {
    eng::InputEvent event;
    event.type = eng::InputEvent::Type::KEY_PRESSED;
    event.key = eng::KeyCode::KEY_BACK;
    eng::Director::getInstance()->queueInput(event);
    event.type = eng::InputEvent::Type::KEY_RELEASED;
    eng::Director::getInstance()->queueInput(event);
    frame();
}

// Waits in game time, not real time. False means that the transition was still running when the
// limit had passed.
bool DriveGame::waitForFade(double seconds) {
    eng::Director* director = eng::Director::getInstance();
    for (double waited = 0; director->isInTransition(); waited += FRAME_SECONDS) {
        if (waited > seconds) return false;
        frame();
    }
    return true;
}

void DriveGame::background() {
    if (!hasEnded()) _host.enterBackground();
}

void DriveGame::foreground() {
    if (!hasEnded()) _host.enterForeground();
}

bool DriveGame::restart() {
    _host.endApplication();
    stop();
    return start();
}

// Unlike restart, this leaves out endApplication, so whatever the game does on an orderly end does
// not happen.
bool DriveGame::kill() {
    stop();
    return start();
}

bool DriveGame::shot(const std::string& file, std::string& problem) {
    if (!drawsPictures()) {
        problem = "this run has no pictures";
        return false;
    }
    eng::Director* director = eng::Director::getInstance();
    eng::Renderer& renderer = director->getRenderer();
    director->setDrawingEnabled(true);
    // Asked for before the frame that is to be captured. That frame is an ordinary one, so a shot
    // moves the game on by one frame.
    renderer.captureNextFrame();
    frame();
    _host.keepDriverLoaded();
    director->setDrawingEnabled(false);
    eng::Image picture;
    if (!renderer.takeCapturedFrame(picture)) problem = "the frame could not be read back";
    else if (!picture.savePng(file)) problem = "cannot write " + file;
    // Success is read from `problem`, so the caller must pass it in empty.
    return problem.empty();
}
