#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GLView.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/gl/GLRenderer.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/TipLayer.h"
#include "tests/engine/platform/sdl/SdlTestSupport.h"
#include "tests/game/board/TurnTest.h"

namespace sftest {
namespace {

// The play screen in a real GL window (SDL's offscreen driver here). Every frame is drawn
// as the game draws it (only what changed, into the kept frame) and then again whole from a
// fresh visit of the scene, and the two pictures must be the same pixel for pixel. So a
// change that marks too little, or a region drawn wrongly, shows as a differing frame.
class PartialRedrawTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        sdl = std::make_unique<eng::SdlPlatform>();
        ASSERT_TRUE(sdl->isReady());
        eng::GLView* view = sdl->createView("Sugarfall");
        director->setOpenGLView(view);
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        keepLoadedLibrariesMapped();
        ASSERT_NE(dynamic_cast<eng::GLRenderer*>(&director->getRenderer()), nullptr);
    }
    void TearDown() override {
        TurnTest::TearDown();
        sdl.reset();
        eng::TextureCache::getInstance()->removeAllTextures();
    }

    struct Run {
        int frames = 0;
        int partial = 0;
    };

    // `frames` frames of `dt` seconds, each compared; stops at the first that differs.
    Run compareFrames(int frames, float dt, const std::function<bool()>& done = nullptr) {
        Run run;
        eng::Renderer& renderer = director->getRenderer();
        for (; run.frames < frames && !(done && done()); ++run.frames) {
            const auto drawn = director->getDrawnFrames();
            director->mainLoop(dt);
            if (director->getDrawnFrames() > drawn && !director->getLastFrameCost().whole) ++run.partial;
            eng::Image partial;
            eng::Image whole;
            EXPECT_TRUE(renderer.readKeptFrame(partial));
            director->drawWholeFrameNow();
            EXPECT_TRUE(renderer.readKeptFrame(whole));
            if (partial.rgba != whole.rgba) {
                ADD_FAILURE() << "frame " << run.frames << " differs at " << firstDifference(partial, whole);
                break;
            }
        }
        return run;
    }

    static std::string firstDifference(const eng::Image& a, const eng::Image& b) {
        if (a.width != b.width || a.height != b.height) return "the size";
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (std::memcmp(a.pixel(x, y), b.pixel(x, y), 4) != 0)
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") from the top left";
        return "nowhere";
    }

    void touch(eng::InputEvent::Type type, const eng::Vec2& at) {
        eng::InputEvent event;
        event.type = type;
        event.location = at;
        director->queueInput(event);
    }

    eng::Director* director = eng::Director::getInstance();
    std::unique_ptr<eng::SdlPlatform> sdl;
};

// Level 1, seeded: the idle screen through its slots' pulses, a turn with its fall, a
// popup opening and closing, a fade to another level, and a fade to the level map, which
// scrolls to its level and opens the day's sign-in over itself.
TEST_F(PartialRedrawTest, EveryFrameMatchesAWholeRedraw) {
    MapLayer* board = start(1, 7);
    ASSERT_NE(board, nullptr);
    {
        SCOPED_TRACE("idle");
        Run run = compareFrames(150, 1.0f / 20);
        EXPECT_GT(run.partial, 20);
    }
    {
        SCOPED_TRACE("a turn");
        touch(eng::InputEvent::Type::TOUCH_BEGAN, replay.cellCentre(9, 3));
        touch(eng::InputEvent::Type::TOUCH_MOVED, replay.cellCentre(8, 3));
        touch(eng::InputEvent::Type::TOUCH_ENDED, replay.cellCentre(8, 3));
        compareFrames(2, 1.0f / 30);
        Run run = compareFrames(300, 1.0f / 30, [board] { return board->isTurnOver(); });
        EXPECT_LT(run.frames, 300);
        EXPECT_GT(run.partial, 10);
        EXPECT_EQ(replay.scene()->_movesUsed, 1);
    }
    {
        SCOPED_TRACE("a popup");
        TipLayer* tip = TipLayer::create("Sugarfall", nullptr, nullptr, -1);
        ASSERT_NE(tip, nullptr);
        replay.scene()->addChild(tip, 100);
        Run opening = compareFrames(40, 1.0f / 30);
        tip->close();
        Run closed = compareFrames(5, 1.0f / 30);
        EXPECT_GT(opening.partial + closed.partial, 0);
    }
    {
        SCOPED_TRACE("a fade");
        director->replaceScene(GameScene::createScene(2), 0.5f);
        compareFrames(40, 1.0f / 60);
    }
    {
        SCOPED_TRACE("the map");
        director->replaceScene(LevelSelectScene::createScene(30, {}, false, false, false), 0.5f);
        Run run = compareFrames(120, 1.0f / 30);
        EXPECT_GT(run.partial, 10);
    }
}

}  // namespace
}  // namespace sftest
