#include "engine/platform/sdl/SdlPlatform.h"
#include "game/app/AppDelegate.h"

// The game in a window (or on SDL's offscreen driver where there is no display).
int main() {
    eng::SdlPlatform platform;
    if (!platform.isReady()) return 1;
    AppDelegate app;
    return platform.run(app);
}
