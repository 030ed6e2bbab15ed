#include "engine/platform/sdl/SdlPlatform.h"
#include "game/app/AppDelegate.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/WebMainLoop.h"
#include "game/WebTestHook.h"
#include "game/menus/OtherTabNotice.h"

// The game in a browser page. The loop outlives main, so the platform and the game do too.
int main() {
    static eng::SdlPlatform platform;
    static AppDelegate app;
    WebTestHook::install(platform);
    eng::WebMainLoop::setHeldNotice([] { OtherTabNotice::show(); });
    return eng::WebMainLoop::run(platform, app);
}
#else
// The game in a window (or on SDL's offscreen driver where there is no display).
int main() {
    eng::SdlPlatform platform;
    if (!platform.isReady()) return 1;
    AppDelegate app;
    const int status = platform.run(app);
    // The GL driver's caches stay reachable for the leak checker once SDL quits.
    eng::SdlPlatform::keepLoadedLibrariesMapped();
    return status;
}
#endif
