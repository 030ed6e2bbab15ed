#pragma once

namespace eng {

class Application;
class SdlPlatform;

// The frame loop of the browser build: the browser's animation frame calls it, since a page
// may not block. A frame of the game runs once a frame interval of real time has passed, so
// a 120 Hz screen plays at the game's own pace; a late frame is not made up for, as on the
// desktop. The game launches only once the player's data folder is read in from the
// browser's storage (WebStorage), and every write of the settings file is copied back
// there. The platform and the application must live for the rest of the page.
class WebMainLoop {
public:
    static int run(SdlPlatform& platform, Application& app);
};

}  // namespace eng
