#pragma once

#include <memory>
#include <string>

namespace eng {
class Application;
class HeadlessPlatform;
class SdlPlatform;
}  // namespace eng

// The platform a drive run plays on: the headless one (null renderer, no window) or, when
// the script takes pictures, the desktop one on SDL's offscreen driver, whose GL backend
// draws them. Either way frames are stepped by the run, never paced by a clock.
class DriveHost {
public:
    explicit DriveHost(bool withPictures);
    ~DriveHost();
    DriveHost(const DriveHost&) = delete;
    DriveHost& operator=(const DriveHost&) = delete;

    // False, with `problem`, when the platform cannot run at all.
    bool ready(std::string& problem) const;
    bool launch(eng::Application& app);
    void step(float dt);
    void enterBackground();
    void enterForeground();
    void endApplication();
    bool drawsPictures() const { return _sdl != nullptr; }
    // Once pictures have been drawn: the GL driver stays loaded to the end of the process,
    // so that the leak checker sees its caches (SdlPlatform::keepLoadedLibrariesMapped).
    void keepDriverLoaded();

private:
    std::unique_ptr<eng::HeadlessPlatform> _headless;
    std::unique_ptr<eng::SdlPlatform> _sdl;
};
