/*
 * Checks what sprites take from their pictures and what they hand to the renderer. The drawing
 * tests put nodes in the scene, call step() to produce a frame and then read the quads, or the
 * quad and draw call totals, that the renderer kept for it. Position index 0 is a quad's
 * bottom-left corner and index 3 its top-right one, with v growing downwards in the picture.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using eng::BlendMode;
using eng::Sprite;
using eng::Vec2;

class SpriteTest : public sftest::RenderTest {};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(SpriteTest, TakesThePicturesSizeAndSharesItsTexture) {
    Sprite* a = Sprite::create("candy_red.png");
    Sprite* b = Sprite::create("candy_red.png");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getContentSize(), eng::Size(64, 64));
    EXPECT_EQ(a->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    // Equal pointers show that the second create reused the loaded texture rather than making
    // another.
    EXPECT_EQ(a->getTexture(), b->getTexture());

    EXPECT_TRUE(a->setTexture("frame_1.png"));
    EXPECT_EQ(a->getContentSize(), eng::Size(48, 48));
    // Changing the picture also resets the shown rectangle to the whole new picture.
    EXPECT_EQ(a->getTextureRect(), eng::Rect(0, 0, 48, 48));
}

TEST_F(SpriteTest, AMissingPictureLogsItsPathAndChangesNothing) {
    sftest::LogCapture log;
    EXPECT_EQ(Sprite::create("no_such.png"), nullptr);
    Sprite* sprite = Sprite::create("candy_red.png");
    eng::Texture* before = sprite->getTexture();
    EXPECT_FALSE(sprite->setTexture("no_such.png"));
    EXPECT_EQ(sprite->getTexture(), before);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(64, 64));
    // One line for the failed create and one for the failed setTexture; the successful create
    // between them logs nothing.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("no_such.png"), std::string::npos);
}

TEST_F(SpriteTest, DrawsItsRectangleWithFlipsColourAndTransform) {
    // Cell 1 of the 320 x 48 digit atlas, shown at (100, 200), tinted and half faded.
    Sprite* sprite = Sprite::createWithTexture(eng::TextureCache::getInstance()->addImage("digits.png"),
                                               eng::Rect(32, 0, 32, 48));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), eng::Size(32, 48));
    sprite->setPosition(100, 200);
    sprite->setColor(eng::Color3B(10, 20, 30));
    sprite->setOpacity(128);
    scene->addChild(sprite);
    step();
    ASSERT_EQ(renderer->quads().size(), 1u);
    const eng::Quad& quad = renderer->quads()[0]->quad;
    // The middle anchor puts half the size on either side: 100 - 16 = 84 and 200 - 24 = 176, up to
    // 116 and 224.
    expectNear(quad.position[0], {84, 176});
    expectNear(quad.position[3], {116, 224});
    // The cell spans x 32 to 64 of 320, hence u from 0.1 to 0.2.
    EXPECT_FLOAT_EQ(quad.u[0], 0.1f);
    EXPECT_FLOAT_EQ(quad.u[1], 0.2f);
    EXPECT_FLOAT_EQ(quad.v[0], 1.0f);  // the bottom corners show the picture's bottom row
    EXPECT_FLOAT_EQ(quad.v[2], 0.0f);
    // Opacity goes into alpha alone; the tint is not multiplied by it.
    EXPECT_EQ(quad.color[0], eng::Color4B(10, 20, 30, 128));

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    step();
    // Fetched anew, since the earlier reference belongs to the previous frame's quads. Flipping
    // swaps the texture coordinates.
    const eng::Quad& flipped = renderer->quads()[0]->quad;
    EXPECT_FLOAT_EQ(flipped.u[0], 0.2f);
    EXPECT_FLOAT_EQ(flipped.u[1], 0.1f);
    EXPECT_FLOAT_EQ(flipped.v[0], 0.0f);
    EXPECT_FLOAT_EQ(flipped.v[2], 1.0f);
}

// A node that snaps to pixels draws its subtree on whole pixels of the drawable (the null
// renderer's are design units), its own position staying exact. Before the renderer has
// drawn a frame it knows no pixels, and the node draws where it is.
TEST_F(SpriteTest, ASnappingSpriteDrawsOnWholePixels) {
    Sprite* sprite = Sprite::createWithTexture(eng::TextureCache::getInstance()->addImage("digits.png"),
                                               eng::Rect(32, 0, 32, 48));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100.4f, 200.6f);
    sprite->setSnapsToPixels(true);
    scene->addChild(sprite);
    step();
    ASSERT_EQ(renderer->quads().size(), 1u);
    expectNear(renderer->quads()[0]->quad.position[0], {84.4f, 176.6f});

    sprite->setPositionX(100.3f);
    step();
    ASSERT_EQ(renderer->quads().size(), 1u);
    // The corner at (84.3, 176.6) rounds to (84, 177). The opposite one, (116.3, 224.6), gets the
    // same shift, so the size stays 32 x 48.
    expectNear(renderer->quads()[0]->quad.position[0], {84, 177});
    expectNear(renderer->quads()[0]->quad.position[3], {116, 225});
    EXPECT_FLOAT_EQ(sprite->getPositionX(), 100.3f);
}

TEST_F(SpriteTest, ASpriteWithoutPictureDrawsNothing) {
    // Creating without a name succeeds, unlike creating from a missing picture, and gives a node
    // of zero size.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), eng::Size::ZERO);
    scene->addChild(empty);
    step();
    EXPECT_TRUE(renderer->quads().empty());
}

// Each letter is a sprite of one picture: A and B are pictures, a is A drawn additively,
// C is an untextured colour quad.
TEST_F(SpriteTest, RunsOfOneTextureAndBlendModeBatchIntoOneDrawCall) {
    struct Case {
        const char* sequence;
        unsigned calls;
    };
    // A draw call ends when the texture or the blend mode changes: "ABAB" changes at each letter
    // and needs 4, "AaA" keeps its texture but changes blending twice and needs 3, "ACCA" has the
    // runs A, CC, A.
    const Case cases[] = {{"AAAA", 1}, {"ABAB", 4}, {"AABB", 2}, {"AaA", 3}, {"aa", 1}, {"ACCA", 3}, {"", 0}};
    for (const Case& c : cases) {
        scene->removeAllChildren();
        for (const char* s = c.sequence; *s; ++s) {
            eng::Node* node = nullptr;
            if (*s == 'C') {
                node = eng::LayerColor::create(eng::Color4B(1, 2, 3, 255), 10, 10);
            } else {
                Sprite* sprite = Sprite::create(*s == 'B' ? "candy_blue.png" : "candy_red.png");
                if (*s == 'a') sprite->setBlendMode(BlendMode::ADDITIVE);
                node = sprite;
            }
            // Equal depths keep insertion order, so the string's order is the drawing order.
            scene->addChild(node);
        }
        step();
        EXPECT_EQ(renderer->lastQuadCount(), std::strlen(c.sequence)) << c.sequence;
        EXPECT_EQ(renderer->lastDrawCalls(), c.calls) << c.sequence;
    }
}

}  // namespace
