#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/io/FileReader.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlView.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace sftest {

// The GL driver stays mapped for the leak checker (SdlPlatform::keepLoadedLibrariesMapped).
inline void keepLoadedLibrariesMapped() { eng::SdlPlatform::keepLoadedLibrariesMapped(); }

// The game's view set-up (640 x 1136 stretched over a 480 x 852 window) around an empty
// scene; records the lifecycle hooks it hears.
class SdlTestApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        hooks.push_back("launch");
        eng::Director* director = eng::Director::getInstance();
        eng::GLView* view = eng::Platform::current()->createView("Sugarfall");
        director->setOpenGLView(view);
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        scene = eng::Scene::create();
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { hooks.push_back("background"); }
    void applicationWillEnterForeground() override { hooks.push_back("foreground"); }
    void applicationWillEnd() override { hooks.push_back("end"); }

    std::vector<std::string> hooks;
    eng::Scene* scene = nullptr;
};

// A real SDL platform (the offscreen driver where there is no display) with the test app
// launched; the window and SDL go after each test.
class SdlTest : public testing::Test {
protected:
    void SetUp() override {
        eng::Director::reset();
        eng::FileReader::getInstance()->setSearchPaths({std::string(SUGARFALL_FIXTURES) + "/render/showcase", SUGARFALL_RES});
        platform = std::make_unique<eng::SdlPlatform>();
        ASSERT_TRUE(platform->isReady());
        ASSERT_TRUE(platform->launch(app));
        keepLoadedLibrariesMapped();
        scene = app.scene;
    }
    void TearDown() override {
        eng::Director::reset();
        platform.reset();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::FileReader::reset();
    }

    void step() { platform->step(1.0f / 60); }
    eng::SdlView* view() const { return platform->getView(); }

    // Draws the next frame and reads it back (480 x 852, rows from the top).
    eng::Image capture() {
        eng::Director* director = eng::Director::getInstance();
        director->getRenderer().captureNextFrame();
        director->setNeedsRedraw();
        step();
        eng::Image frame;
        EXPECT_TRUE(director->getRenderer().takeCapturedFrame(frame));
        return frame;
    }

    SdlTestApp app;
    std::unique_ptr<eng::SdlPlatform> platform;
    eng::Scene* scene = nullptr;
};

}  // namespace sftest
