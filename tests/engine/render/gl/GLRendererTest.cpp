#include "engine/render/gl/GLRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextAtlas.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/platform/sdl/SdlTestSupport.h"

namespace {

using eng::Color4B;
using eng::Vec2;

// Frames drawn by the real GL backend (the offscreen driver without a display) and read
// back: 640 x 1136 design units over 480 x 852 pixels.
class GLRendererTest : public sftest::SdlTest {
protected:
    static Color4B at(const eng::Image& frame, float designX, float designY) {
        const int x = static_cast<int>(designX * 0.75f);
        const int y = static_cast<int>((1136 - designY) * 0.75f);
        const uint8_t* p = frame.pixel(x, y);
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    static bool near(const Color4B& actual, const Color4B& expected) {
        return std::abs(actual.r - expected.r) < 10 && std::abs(actual.g - expected.g) < 10 &&
               std::abs(actual.b - expected.b) < 10;
    }
    // Pixels brighter than mid grey in a design rectangle.
    static int brightPixels(const eng::Image& frame, const eng::Rect& design) {
        int count = 0;
        for (float y = design.getMinY(); y < design.getMaxY(); y += 1.0f / 0.75f)
            for (float x = design.getMinX(); x < design.getMaxX(); x += 1.0f / 0.75f) {
                Color4B c = at(frame, x, y);
                if (c.r + c.g + c.b > 3 * 128) ++count;
            }
        return count;
    }

    // A clipping node at `position` over a 300 x 300 square of `fill` centred on it.
    eng::ClippingNode* clip(eng::Node* stencil, const Vec2& position, const Color4B& fill, bool inverted,
                            float threshold = 1.0f) {
        eng::ClippingNode* node = eng::ClippingNode::create(stencil);
        node->setPosition(position);
        node->setInverted(inverted);
        node->setAlphaThreshold(threshold);
        eng::LayerColor* square = eng::LayerColor::create(fill, 300, 300);
        square->setPosition(-150, -150);
        node->addChild(square);
        scene->addChild(node);
        return node;
    }
    static eng::Node* box(float size) {
        eng::LayerColor* layer = eng::LayerColor::create(Color4B(255, 255, 255, 255), size, size);
        layer->setPosition(-size / 2, -size / 2);
        return layer;
    }

    eng::GLRenderer* gl() const { return dynamic_cast<eng::GLRenderer*>(&eng::Director::getInstance()->getRenderer()); }
};

const Color4B kBlack(0, 0, 0, 255);
const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

TEST_F(GLRendererTest, ClipsMaskPlainInvertedNestedAndByAlphaThreshold) {
    ASSERT_NE(gl(), nullptr);
    clip(box(100), {160, 800}, kRed, false);
    clip(box(100), {480, 800}, kGreen, true);
    // The star picture's corners are transparent: with the alpha test they are outside the
    // mask; with a threshold of 1 the whole picture rectangle counts.
    clip(eng::Sprite::create("star.png"), {160, 450}, kBlue, false, 0.5f);
    clip(eng::Sprite::create("star.png"), {480, 450}, kBlue, false, 1.0f);
    // An inverted clip inside a plain one shows the outer mask minus the inner one.
    eng::ClippingNode* outer = eng::ClippingNode::create(box(200));
    outer->setPosition(320, 1020);
    eng::ClippingNode* inner = clip(box(60), {0, 0}, kRed, true);
    inner->retain();
    inner->removeFromParent();
    outer->addChild(inner);
    inner->release();
    scene->addChild(outer);

    const eng::Image frame = capture();
    ASSERT_EQ(frame.width, 480);
    ASSERT_EQ(frame.height, 852);
    EXPECT_TRUE(near(at(frame, 160, 800), kRed));
    EXPECT_TRUE(near(at(frame, 160 + 100, 800), kBlack));  // in the square, outside the mask
    EXPECT_TRUE(near(at(frame, 480, 800), kBlack));        // the inverted mask hides its middle
    EXPECT_TRUE(near(at(frame, 480 + 100, 800), kGreen));
    EXPECT_TRUE(near(at(frame, 480 + 200, 800), kBlack));  // outside the square itself

    EXPECT_TRUE(near(at(frame, 160, 450), kBlue));
    EXPECT_TRUE(near(at(frame, 160 - 75, 450 + 75), kBlack));
    EXPECT_TRUE(near(at(frame, 480, 450), kBlue));
    EXPECT_TRUE(near(at(frame, 480 - 75, 450 + 75), kBlue));

    EXPECT_TRUE(near(at(frame, 320, 1020), kBlack));
    EXPECT_TRUE(near(at(frame, 320 + 60, 1020), kRed));
    EXPECT_TRUE(near(at(frame, 320 + 120, 1020), kBlack));
}

TEST_F(GLRendererTest, TextAtlasDigitsAndAdditiveBlendingReachThePixels) {
    eng::Label* label = eng::Label::createWithSystemFont("Sugarfall", "", 48);
    label->enableOutline(Color4B(0, 0, 255, 255), 3);
    label->setPosition(320, 200);
    scene->addChild(label);
    eng::TextAtlas* digits = eng::TextAtlas::create("88", "digits.png", 32, 48, '0');
    ASSERT_NE(digits, nullptr);
    digits->setPosition(320, 100);
    scene->addChild(digits);
    // Red light added onto a green square makes yellow.
    eng::LayerColor* green = eng::LayerColor::create(kGreen, 80, 80);
    green->setPosition(500, 60);
    scene->addChild(green);
    eng::Texture* white = eng::Texture::createWithPixels(1, 1, {255, 255, 255, 255}, "white");
    eng::Sprite* light = eng::Sprite::createWithTexture(white);
    light->setScale(80);
    light->setColor(eng::Color3B(255, 0, 0));
    light->setBlendMode(eng::BlendMode::ADDITIVE);
    light->setPosition(540, 100);
    scene->addChild(light);

    const eng::Image frame = capture();
    const eng::Size text = label->getContentSize();
    const int ink = brightPixels(frame, eng::Rect(320 - text.width / 2, 200 - text.height / 2, text.width, text.height));
    EXPECT_GT(ink, 200);
    EXPECT_EQ(brightPixels(frame, eng::Rect(20, 20, 100, 100)), 0);
    EXPECT_GT(brightPixels(frame, eng::Rect(320 - 32, 100 - 24, 64, 48)), 100);
    EXPECT_TRUE(near(at(frame, 540, 100), Color4B(255, 255, 0, 255)));

    // The frame read back is what a screenshot writes.
    sftest::TempDir dir;
    ASSERT_TRUE(frame.savePng(dir / "shot.png"));
    std::string error;
    eng::Image written = eng::Image::decode(eng::FileReader::getInstance()->getDataFromFile(dir / "shot.png"), error);
    EXPECT_EQ(written.rgba, frame.rgba);
}

// Small pictures from the cache share an atlas page, so alternating two of them is one run;
// a texture made in code has its own, so alternating it with one of them is not.
TEST_F(GLRendererTest, OneDrawCallPerRunAndAFullBufferFlushes) {
    enum class Second { NONE, CACHED, OWN };
    struct Case {
        int sprites;
        Second second;
        unsigned calls;
    };
    const Case cases[] = {{2000, Second::NONE, 1},
                          {static_cast<int>(eng::GLRenderer::kMaxQuads) + 1808, Second::NONE, 2},
                          {10, Second::CACHED, 1},
                          {10, Second::OWN, 10}};
    eng::Image grey = eng::Image::blank(8, 8);
    std::fill(grey.rgba.begin(), grey.rgba.end(), 128);
    eng::Texture* own = eng::Texture::createWithImage(std::move(grey), "test:own");
    own->retain();
    for (const Case& c : cases) {
        scene->removeAllChildren();
        for (int i = 0; i < c.sprites; ++i) {
            const bool second = c.second != Second::NONE && i % 2 == 1;
            eng::Sprite* sprite = !second                    ? eng::Sprite::create("candy_red.png")
                                  : c.second == Second::CACHED ? eng::Sprite::create("candy_blue.png")
                                                               : eng::Sprite::createWithTexture(own);
            sprite->setPosition(static_cast<float>(32 + (i * 7) % 576), static_cast<float>(32 + (i * 13) % 1072));
            scene->addChild(sprite);
        }
        step();
        EXPECT_EQ(gl()->lastQuadCount(), static_cast<unsigned>(c.sprites));
        EXPECT_EQ(gl()->lastDrawCalls(), c.calls) << c.sprites << " sprites";
    }
    scene->removeAllChildren();
    own->release();
}

TEST_F(GLRendererTest, AnUnchangedFrameIsNeitherDrawnNorSwapped) {
    eng::Sprite* sprite = eng::Sprite::create("candy_red.png");
    scene->addChild(sprite);
    step();
    const unsigned long long swaps = view()->getSwapCount();
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(view()->getSwapCount(), swaps);
    sprite->setPosition(200, 200);
    step();
    EXPECT_EQ(view()->getSwapCount(), swaps + 1);
}

// A partial frame clears a changed region before drawing it unless one opaque quad covers
// all of it: a picture moving over the bare window leaves no trace where it was, and over
// an opaque layer nothing is cleared (the layer paints every pixel again).
TEST_F(GLRendererTest, APartialFrameClearsOnlyWhereNothingOpaqueCovers) {
    eng::Director* director = eng::Director::getInstance();
    for (bool floor : {false, true}) {
        SCOPED_TRACE(floor ? "over an opaque layer" : "over the bare window");
        scene->removeAllChildren();
        if (floor) scene->addChild(eng::LayerColor::create(kBlue, 640, 1136));
        eng::Sprite* sprite = eng::Sprite::create("candy_red.png");
        sprite->setPosition(200, 200);
        scene->addChild(sprite);
        capture();
        sprite->setPosition(400, 400);
        director->getRenderer().captureNextFrame();
        step();
        eng::Image frame;
        ASSERT_TRUE(director->getRenderer().takeCapturedFrame(frame));
        EXPECT_FALSE(director->getLastFrameCost().whole);
        EXPECT_TRUE(near(at(frame, 200, 200), floor ? kBlue : kBlack));
        EXPECT_FALSE(near(at(frame, 400, 400), floor ? kBlue : kBlack));
        EXPECT_EQ(gl()->lastPassPixels() > 0, !floor);
    }
}

}  // namespace
