#include "tools/tool/ShotCommand.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileReader.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "game/GameInfo.h"
#include "game/app/AppDelegate.h"
#include "game/play/GameScene.h"
#include "tools/tool/PiecesScene.h"
#include "tools/tool/ShowcaseScene.h"
#include "tools/tool/ToolArguments.h"

namespace {

struct ShotOptions {
    std::string scene;
    std::string out;
    int frames = 60;
    int level = 0;  // 0: no --level
    int windowWidth = 0;  // 0: the game's own window
    int windowHeight = 0;
};

// The view the game itself sets up: 640 x 1136 in a window zoomed to 0.75 (letterboxed
// with the game's bands when --window gives it another shape),
// with the game's search path, running the scene `makeScene` builds. The showcase and the
// art grid also find the small pictures kept with the tests.
class ShotApp : public eng::Application {
public:
    ShotApp(std::function<eng::Scene*()> makeScene, bool showcaseAssets)
        : _makeScene(std::move(makeScene)), _showcaseAssets(showcaseAssets) {}

    void initGLContextAttrs() override { eng::GLView::setGLContextAttrs(eng::GLContextAttrs{}); }

    bool applicationDidFinishLaunching() override {
        eng::Director* director = eng::Director::getInstance();
        eng::GLView* view = eng::Platform::current()->createView(gameTitle());
        director->setOpenGLView(view);
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        view->setBandColor(AppDelegate::BAND_COLOR);
        director->setAnimationInterval(1.0f / 60);
        if (_showcaseAssets) eng::FileReader::getInstance()->addSearchPath(SUGARFALL_SHOWCASE_ASSETS);
        eng::FileReader::getInstance()->addSearchPath("res");
        eng::Scene* scene = _makeScene();
        if (!scene) return false;
        director->runWithScene(scene);
        return true;
    }

private:
    std::function<eng::Scene*()> _makeScene;
    bool _showcaseAssets;
};

int usage() {
    std::fprintf(stderr,
                 "usage: sugarfall-tool shot [--scene game|showcase|pieces | --level N] [--frames N] [--window WxH] "
                 "--out FILE.png\n");
    return 2;
}

// A picture of a moment well into a level's play; more frames only cost time.
constexpr int MAX_FRAMES = 1000000;
constexpr int MAX_LEVEL = 999999;
constexpr int MAX_WINDOW_SIDE = 8192;

// "WxH", each side a whole number from 1 to MAX_WINDOW_SIDE.
bool parseWindow(const char* text, ShotOptions& options) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string width(text, x);
    int w = 0;
    int h = 0;
    if (!ToolArguments::wholeNumber(width.c_str(), 1, MAX_WINDOW_SIDE, w) ||
        !ToolArguments::wholeNumber(x + 1, 1, MAX_WINDOW_SIDE, h))
        return false;
    options.windowWidth = w;
    options.windowHeight = h;
    return true;
}

bool parseOptions(int argc, char** argv, ShotOptions& options) {
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc) return false;
        const char* flag = argv[i];
        const char* value = argv[++i];
        if (std::strcmp(flag, "--scene") == 0) options.scene = value;
        else if (std::strcmp(flag, "--out") == 0) options.out = value;
        else if (std::strcmp(flag, "--frames") == 0) {
            if (!ToolArguments::wholeNumber(value, 1, MAX_FRAMES, options.frames)) return false;
        } else if (std::strcmp(flag, "--window") == 0) {
            if (!parseWindow(value, options)) return false;
        } else if (std::strcmp(flag, "--level") != 0 || !ToolArguments::wholeNumber(value, 1, MAX_LEVEL, options.level))
            return false;
    }
    if (options.level > 0 && !options.scene.empty()) return false;
    return !options.out.empty();
}

// What is wrong with the scene, level or picture asked for, before a window opens.
std::string checkOptions(const ShotOptions& options) {
    if (options.level > 0) {
        const std::string problem = ToolArguments::level("--level", options.level);
        if (!problem.empty()) return problem;
    } else if (options.scene != "showcase" && options.scene != "game" && options.scene != "pieces") {
        return "unknown scene \"" + options.scene + "\" (game, showcase or pieces)";
    }
    return ToolArguments::outputFile("--out", options.out);
}

// Runs frames - 1 frames, then draws the last one (drawn even when nothing changed, since
// the screen shows the same picture) and reads it back.
bool renderShot(eng::SdlPlatform& platform, const ShotOptions& options, eng::Image& frame) {
    eng::Director* director = eng::Director::getInstance();
    eng::SdlView* view = platform.getView();
    if (view && options.windowWidth > 0)
        view->resizeWindow(eng::Size(static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)));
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
    if (options.scene.empty() && options.level == 0) options.scene = "game";
    const std::string problem = checkOptions(options);
    if (!problem.empty()) {
        std::fprintf(stderr, "shot: %s\n", problem.c_str());
        return 2;
    }
    eng::SdlPlatform platform;
    ShotApp showcase([] { return ShowcaseScene::create(); }, true);
    ShotApp pieces([] { return PiecesScene::create(); }, true);
    ShotApp level([&options] { return GameScene::createScene(options.level); }, false);
    AppDelegate game;
    eng::Application& app = options.level > 0              ? static_cast<eng::Application&>(level)
                            : options.scene == "pieces"   ? static_cast<eng::Application&>(pieces)
                            : options.scene == "showcase" ? static_cast<eng::Application&>(showcase)
                                                          : game;
    eng::Image frame;
    bool ok = platform.isReady() && platform.launch(app) && renderShot(platform, options, frame) &&
              frame.savePng(options.out);
    platform.endApplication();
    // The GL driver's caches stay reachable for the leak checker once SDL quits.
    eng::SdlPlatform::keepLoadedLibrariesMapped();
    eng::Director::reset();
    if (!ok) {
        std::fprintf(stderr, "shot: no picture written\n");
        return 1;
    }
    std::printf("shot: wrote %s (%dx%d, %d frames, %s video)\n", options.out.c_str(), frame.width, frame.height,
                options.frames, platform.getVideoDriver().c_str());
    return 0;
}
