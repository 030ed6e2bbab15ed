#pragma once

#include <functional>

namespace eng {

class Application;
class SdlPlatform;

// The frame loop of the browser build: the browser's animation frame calls it, since a page
// may not block. A frame of the game runs once a frame interval of real time has passed, so
// a 120 Hz screen plays at the game's own pace; a late frame is not made up for, as on the
// desktop. The game launches only once the player's data folder is read in from the
// browser's storage (WebStorage), and every write of the settings file is copied back
// there. The platform and the application must live for the rest of the page.
//
// When the next frame could change nothing and no event waits, the page stops the
// animation frames until the player or the page does something (page.js): an idle game
// costs nothing. In a tab that does not keep the player's data (WebStorage) the game shows
// the held notice, draws one frame with it and stands still until the page loads again;
// while the page covers the game (a phone held sideways) the game is in the background.
class WebMainLoop {
public:
    static int run(SdlPlatform& platform, Application& app);
    // What the game shows in a tab that does not keep the player's data.
    static void setHeldNotice(std::function<void()> show);
};

}  // namespace eng
