/*
 * Forwards each call to one of two platforms. The constructor sets exactly one of _headless and
 * _sdl for the object's whole life, so the other methods test one pointer and use the other
 * without a null check.
 */
#include "tools/tool/DriveHost.h"

#include <cstdlib>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"

DriveHost::DriveHost(bool withPictures) {
    if (!withPictures) {
        _headless = std::make_unique<eng::HeadlessPlatform>();
        return;
    }
    // Pictures never open a window, display or not.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // SDL reads the driver variable when its video starts, so it must be set before this object is
    // built.
    _sdl = std::make_unique<eng::SdlPlatform>();
}

// The body runs before the members are destroyed, so the libraries are pinned while the SDL
// platform still exists.
DriveHost::~DriveHost() { keepDriverLoaded(); }

void DriveHost::keepDriverLoaded() {
    if (_sdl) eng::SdlPlatform::keepLoadedLibrariesMapped();
}

bool DriveHost::ready(std::string& problem) const {
    if (_headless || _sdl->isReady()) return true;
    problem = "no offscreen video for the shots (see the SdlPlatform log line)";
    return false;
}

bool DriveHost::launch(eng::Application& app) { return _headless ? _headless->launch(app) : _sdl->launch(app); }

void DriveHost::step(float dt) {
    if (_headless) _headless->step(dt);
    else _sdl->step(dt);
}

void DriveHost::enterBackground() {
    if (_headless) _headless->enterBackground();
    else _sdl->enterBackground();
}

void DriveHost::enterForeground() {
    if (_headless) _headless->enterForeground();
    else _sdl->enterForeground();
}

void DriveHost::endApplication() {
    if (_headless) _headless->endApplication();
    else _sdl->endApplication();
}
