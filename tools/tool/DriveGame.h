#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/core/InputEvent.h"
#include "tools/tool/DriveClock.h"
#include "tools/tool/DriveHost.h"

class AppDelegate;

// The game as a drive run plays it: the real application object on a DriveHost, its saved
// settings in the run's data folder and its wall clock on the run's DriveTime. start()
// launches it as the `sugarfall` program would; restart() and kill() end that start as a
// closed window or a killed process would and launch the game afresh, the singletons of
// the player data built again from the saved file. Main thread only.
class DriveGame {
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    static constexpr int DRAG_FRAMES = 12;  // 0.2 s

    DriveGame(const std::string& dataDir, std::time_t clockStart, bool withPictures);
    ~DriveGame();
    DriveGame(const DriveGame&) = delete;
    DriveGame& operator=(const DriveGame&) = delete;

    bool ready(std::string& problem) const { return _host.ready(problem); }
    // False when the application did not launch.
    bool start();
    bool isStarted() const { return _app != nullptr; }
    // One frame, unless the game has ended. A frame in which the game asks to end (its quit
    // question answered yes) ends it as the desktop's loop then does: the end hook saves.
    void frame();
    static bool hasEnded();
    void runFor(double seconds);
    // Nothing once the game has ended: its process is gone, so no trip away reaches it.
    void background();
    void foreground();
    // The end hook (a save) runs, once (not again if the game ended itself), then the game
    // starts again.
    bool restart();
    // No hook, no save: what the game held in memory and had not saved is gone.
    bool kill();
    // Touches in design coordinates, as the platform would queue them. A tap is a press
    // and a release in one frame; a drag presses, moves over DRAG_SECONDS and releases.
    void touch(eng::InputEvent::Type type, const eng::Vec2& at);
    void tap(const eng::Vec2& at);
    void drag(const eng::Vec2& from, const eng::Vec2& to);
    void pressBack();
    // Runs frames until no fade between screens is running (input is held off during one);
    // false when one still runs after `seconds`.
    bool waitForFade(double seconds);

    // The next frame drawn through the GL backend into `file`; false without pictures.
    bool shot(const std::string& file, std::string& problem);

    DriveTime& time() { return _time; }
    bool drawsPictures() const { return _host.drawsPictures(); }

private:
    void stop();
    void forgetProcess();

    DriveHost _host;
    std::string _dataDir;
    DriveTime _time;
    std::unique_ptr<AppDelegate> _app;
};
