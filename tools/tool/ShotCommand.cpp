#include "tools/tool/ShotCommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileReader.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "game/GameInfo.h"
#include "game/app/AppDelegate.h"
#include "tools/tool/PiecesScene.h"
#include "tools/tool/ShowcaseScene.h"

namespace {

struct ShotOptions {
    std::string scene;
    std::string out;
    int frames = 60;
};

// The view the game itself sets up: 640 x 1136 stretched over a window zoomed to 0.75,
// running the showcase, or the art grid when `pieces` is set.
class ShowcaseApp : public eng::Application {
public:
    explicit ShowcaseApp(bool pieces) : _pieces(pieces) {}

    void initGLContextAttrs() override { eng::GLView::setGLContextAttrs(eng::GLContextAttrs{}); }

    bool applicationDidFinishLaunching() override {
        eng::Director* director = eng::Director::getInstance();
        eng::GLView* view = eng::Platform::current()->createView(gameTitle());
        director->setOpenGLView(view);
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        director->setAnimationInterval(1.0f / 60);
        eng::FileReader::getInstance()->addSearchPath(SUGARFALL_SHOWCASE_ASSETS);
        eng::FileReader::getInstance()->addSearchPath("res");
        eng::Scene* scene = _pieces ? static_cast<eng::Scene*>(PiecesScene::create()) : ShowcaseScene::create();
        if (!scene) return false;
        director->runWithScene(scene);
        return true;
    }

private:
    bool _pieces;
};

int usage() {
    std::fprintf(stderr, "usage: sugarfall-tool shot [--scene game|showcase|pieces] [--frames N] --out FILE.png\n");
    return 2;
}

bool parseOptions(int argc, char** argv, ShotOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--scene") == 0 && hasValue) options.scene = argv[++i];
        else if (std::strcmp(argv[i], "--out") == 0 && hasValue) options.out = argv[++i];
        else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) options.frames = std::atoi(argv[++i]);
        else return false;
    }
    return !options.out.empty() && options.frames >= 1;
}

// Runs frames - 1 frames, then draws the last one (drawn even when nothing changed, since
// the screen shows the same picture) and reads it back.
bool renderShot(eng::SdlPlatform& platform, const ShotOptions& options, eng::Image& frame) {
    eng::Director* director = eng::Director::getInstance();
    for (int i = 1; i < options.frames; ++i) platform.step(director->getAnimationInterval());
    eng::Renderer& renderer = director->getRenderer();
    renderer.captureNextFrame();
    director->setNeedsRedraw();
    platform.step(director->getAnimationInterval());
    return renderer.takeCapturedFrame(frame);
}

}  // namespace

int runShotCommand(int argc, char** argv) {
    ShotOptions options;
    if (!parseOptions(argc, argv, options)) return usage();
    if (options.scene.empty()) options.scene = "game";
    if (options.scene != "showcase" && options.scene != "game" && options.scene != "pieces") {
        std::fprintf(stderr, "shot: unknown scene \"%s\" (game, showcase or pieces)\n", options.scene.c_str());
        return 2;
    }
    eng::SdlPlatform platform;
    ShowcaseApp showcase(options.scene == "pieces");
    AppDelegate game;
    eng::Application& app = options.scene == "game" ? static_cast<eng::Application&>(game) : showcase;
    eng::Image frame;
    bool ok = platform.isReady() && platform.launch(app) && renderShot(platform, options, frame) &&
              frame.savePng(options.out);
    platform.endApplication();
    eng::Director::reset();
    if (!ok) {
        std::fprintf(stderr, "shot: no picture written\n");
        return 1;
    }
    std::printf("shot: wrote %s (%dx%d, %d frames, %s video)\n", options.out.c_str(), frame.width, frame.height,
                options.frames, platform.getVideoDriver().c_str());
    return 0;
}
