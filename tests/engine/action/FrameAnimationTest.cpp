/*
 * Checks an action that changes a sprite's picture at a fixed delay: its timing, giving the first
 * picture back, pictures that fail to load, the reverse and the clone. Most tests step the scene
 * in frames of 1/60 s and compare the texture the sprite shows with the one expected.
 */
#include "engine/action/FrameAnimation.h"

#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using eng::FrameAnimation;
using eng::Sprite;

class FrameAnimationTest : public sftest::RenderTest {
protected:
    // Relies on the cache returning the same texture for the same path, so that textures can be
    // compared by pointer.
    eng::Texture* picture(const char* path) { return eng::TextureCache::getInstance()->addImage(path); }
    const std::vector<std::string> frames = {"frame_1.png", "frame_2.png", "frame_3.png"};
};

// Three frames at 1/6 s, as the obstruction removal effect plays them. Frame i shows from
// i/6 s on: the picture drawn after the k-th 1/60 s step is frame k / 10, and the action
// ends with the 30th step on the last frame.
TEST_F(FrameAnimationTest, ShowsEachPictureForItsDelay) {
    Sprite* sprite = Sprite::create("candy_red.png");
    scene->addChild(sprite);
    FrameAnimation* animation = FrameAnimation::create(frames, 1.0f / 6);
    ASSERT_NE(animation, nullptr);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.5f);
    sprite->runAction(animation);
    std::vector<eng::Texture*> shown;
    for (int i = 0; i < 30; ++i) {
        step();
        shown.push_back(sprite->getTexture());
    }
    // Step 9 still shows index 0 and step 10 shows index 1. Step 30 would give index 3, so the
    // minimum keeps it at the last picture.
    for (size_t k = 1; k <= 30; ++k) EXPECT_EQ(shown[k - 1], picture(frames[std::min<size_t>(k / 10, 2)].c_str())) << k;
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // The sprite takes the size of the picture it shows, here that of the last frame and not the
    // 64 x 64 of the original.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(48, 48));
}

TEST_F(FrameAnimationTest, CanGiveTheOriginalPictureBackWhenItStops) {
    Sprite* sprite = Sprite::create("candy_red.png");
    scene->addChild(sprite);
    sprite->runAction(FrameAnimation::create(frames, 0.1f, true));
    step();
    EXPECT_EQ(sprite->getTexture(), picture("frame_1.png"));
    // With the step above this makes 21 steps or 0.35 s, past the 0.3 s of three frames, so the
    // original texture and size must be back.
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(sprite->getTexture(), picture("candy_red.png"));
    EXPECT_EQ(sprite->getContentSize(), eng::Size(64, 64));
}

// The duration counts only pictures that loaded: two at 0.1 s give 0.2 s. With none left there is
// no animation but null. The two log lines stand for the two attempts at missing.png; the empty
// list adds none.
TEST_F(FrameAnimationTest, LeavesOutPicturesThatCannotLoad) {
    sftest::LogCapture log;
    FrameAnimation* partial = FrameAnimation::create({"frame_1.png", "missing.png", "frame_3.png"}, 0.1f);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->getFrameCount(), 2u);
    EXPECT_FLOAT_EQ(partial->getDuration(), 0.2f);
    EXPECT_EQ(FrameAnimation::create({"missing.png"}, 0.1f), nullptr);
    EXPECT_EQ(FrameAnimation::create({}, 0.1f), nullptr);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(FrameAnimationTest, ReverseRunsTheFramesBackwardsAndCloneAlike) {
    FrameAnimation* animation = FrameAnimation::create(frames, 0.1f);
    Sprite* forward = Sprite::create("candy_red.png");
    Sprite* backward = Sprite::create("candy_red.png");
    scene->addChild(forward);
    scene->addChild(backward);
    // The animation itself is never run and serves only as the source of both copies. After one
    // step the clone shows the first picture and the reverse the last.
    forward->runAction(animation->clone());
    backward->runAction(animation->reverse());
    step();
    EXPECT_EQ(forward->getTexture(), picture("frame_1.png"));
    EXPECT_EQ(backward->getTexture(), picture("frame_3.png"));
    // Another node type is left alone.
    eng::Node* plain = eng::Node::create();
    scene->addChild(plain);
    plain->runAction(FrameAnimation::create(frames, 0.1f));
    // Twenty steps are a third of a second, longer than the 0.3 s animation, so it must have ended
    // although the node has no picture to change.
    for (int i = 0; i < 20; ++i) step();
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
