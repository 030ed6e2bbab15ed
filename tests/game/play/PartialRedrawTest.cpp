#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/GLView.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/SdlView.h"
#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/GLRenderer.h"
#include "game/menus/LevelSelectScene.h"
#include "game/menus/TipLayer.h"
#include "tests/engine/platform/sdl/SdlTestSupport.h"
#include "tests/game/board/TurnTest.h"
#include "tests/game/play/XWindowPicture.h"

namespace sftest {
namespace {

// How a partial frame reaches the window: copied whole from the kept frame, or drawn into
// the window's own buffer with only the rectangles drawn shown (as on X11 with
// GLX_MESA_copy_sub_buffer; SDL's offscreen driver has no such extension, so there the
// test shows them itself), or on a real X server as the game shows them, read back from
// the server (ctest runs that one under Xvfb as partial_redraw_on_screen).
enum class Path { KEPT_FRAME, INTO_WINDOW, ON_SCREEN };

// A way to the window, in the game's own window or in one of another shape, where the
// game sits letterboxed between bands (0 x 0: the game's window as it opens).
struct Case {
    Path path;
    int width = 0;
    int height = 0;
};

// What a window shows that is handed only rectangles of its back buffer: each rectangle is
// read into this picture as it is shown, the rest stays as it was.
class ShownWindow {
public:
    void show(const eng::PixelRect& box) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &width, &height);
        if (_image.width != width || _image.height != height) _image = eng::Image::blank(width, height);
        std::vector<uint8_t> rows(static_cast<size_t>(box.width) * box.height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        const size_t rowBytes = static_cast<size_t>(box.width) * 4;
        for (int y = 0; y < box.height; ++y) {
            uint8_t* into = _image.pixel(box.x, _image.height - 1 - (box.y + y));
            std::memcpy(into, &rows[static_cast<size_t>(y) * rowBytes], rowBytes);
            for (size_t i = 3; i < rowBytes; i += 4) into[i] = 255;
        }
    }
    const eng::Image& image() const { return _image; }

private:
    eng::Image _image;
};

// The play screen in a real GL window (SDL's offscreen driver here), each way a frame can
// reach the window. Every frame is drawn as the game draws it (only what changed) and then
// again whole from a fresh visit of the scene, and what the window shows must be the same
// pixel for pixel. So a change that marks too little, a region drawn wrongly or a
// rectangle not shown, shows as a differing frame.
class PartialRedrawTest : public TurnTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        sdl = std::make_unique<eng::SdlPlatform>();
        ASSERT_TRUE(sdl->isReady());
        eng::GLView* view = sdl->createView("Sugarfall");
        director->setOpenGLView(view);
        auto* gl = dynamic_cast<eng::GLRenderer*>(&director->getRenderer());
        ASSERT_NE(gl, nullptr);
        if (path() == Path::INTO_WINDOW)
            gl->setWindowPresenter([this](const eng::PixelRect& box) { shown.show(box); });
        if (path() == Path::ON_SCREEN && !(gl->drawsIntoWindow() && screen.find(view)))
            GTEST_SKIP() << "needs an X server whose GLX shows parts of the back buffer";
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        auto* window = static_cast<eng::SdlView*>(view);
        window->setBandColor(BAND);
        if (GetParam().width > 0) {
            window->resizeWindow(eng::Size(GetParam().width, GetParam().height));
            int width = 0;
            int height = 0;
            SDL_GL_GetDrawableSize(window->getWindow(), &width, &height);
            ASSERT_EQ(width, GetParam().width);
            ASSERT_EQ(height, GetParam().height);
        }
        if (path() == Path::ON_SCREEN) window->show();
        keepLoadedLibrariesMapped();
    }
    void TearDown() override {
        TurnTest::TearDown();
        sdl.reset();
        eng::TextureCache::getInstance()->removeAllTextures();
    }

    Path path() const { return GetParam().path; }
    static constexpr eng::Color3B BAND{42, 24, 56};
    // The window's top-left pixel, which lies on a band in a window of another shape.
    bool cornerIsBand() {
        const eng::Image picture = windowPicture();
        const uint8_t* corner = picture.pixel(0, 0);
        return corner[0] == BAND.r && corner[1] == BAND.g && corner[2] == BAND.b;
    }

    // What the window shows after the frame just drawn.
    eng::Image windowPicture() {
        if (path() == Path::INTO_WINDOW) return shown.image();
        if (path() == Path::ON_SCREEN) return screen.read();
        eng::Image picture;
        EXPECT_TRUE(director->getRenderer().readKeptFrame(picture));
        return picture;
    }

    struct Run {
        int frames = 0;
        int partial = 0;
    };

    // `frames` frames of `dt` seconds, every `every`-th compared (a whole redraw starts the
    // window afresh, so the frames between build on each other as on screen); stops at the
    // first that differs.
    Run compareFrames(int frames, float dt, const std::function<bool()>& done = nullptr, int every = 1) {
        Run run;
        eng::Renderer& renderer = director->getRenderer();
        for (; run.frames < frames && !(done && done()); ++run.frames) {
            const auto drawn = director->getDrawnFrames();
            director->mainLoop(dt);
            if (director->getDrawnFrames() > drawn && !director->getLastFrameCost().whole) ++run.partial;
            if ((run.frames + 1) % every != 0) continue;
            const eng::Image partial = windowPicture();
            eng::Image whole;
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
    ShownWindow shown;
    sftest::XWindowPicture screen;
};

// Level 1, seeded: the idle screen through its slots' pulses (compared frame by frame, and
// after runs of frames that each show only what changed), a turn with its fall, a
// popup opening and closing, a fade to another level, and a fade to the level map, which
// scrolls to its level and opens the day's sign-in over itself.
TEST_P(PartialRedrawTest, EveryFrameMatchesAWholeRedraw) {
    MapLayer* board = start(1, 7);
    ASSERT_NE(board, nullptr);
    {
        SCOPED_TRACE("idle");
        Run run = compareFrames(150, 1.0f / 20);
        EXPECT_GT(run.partial, 20);
        EXPECT_EQ(cornerIsBand(), GetParam().width > 0);
    }
    {
        SCOPED_TRACE("idle, compared every 30th frame");
        Run run = compareFrames(180, 1.0f / 60, nullptr, 30);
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

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string shape = info.param.width == 0 ? "" : info.param.width > info.param.height ? "Wide" : "Tall";
    switch (info.param.path) {
        case Path::KEPT_FRAME: return "KeptFrame" + shape;
        case Path::INTO_WINDOW: return "IntoWindow" + shape;
        case Path::ON_SCREEN: return "OnScreen" + shape;
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Paths, PartialRedrawTest,
                         testing::Values(Case{Path::KEPT_FRAME}, Case{Path::INTO_WINDOW}, Case{Path::ON_SCREEN},
                                         Case{Path::KEPT_FRAME, 900, 700}, Case{Path::INTO_WINDOW, 500, 1000}),
                         caseName);

}  // namespace
}  // namespace sftest
