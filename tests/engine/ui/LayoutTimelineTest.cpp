/*
 * Checks how a layout timeline computes values between keys and how it plays on a tree of named
 * nodes. Tracks are built in code by small helpers and need no layout file. A timeline first runs
 * as an action on the root, then a goto call picks the frame and starts or pauses it; from there
 * each step moves it on. Tests call frames() to count in timeline frames instead of screen frames.
 */
#include "engine/ui/LayoutTimeline.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestSupport.h"

namespace {

using eng::LayoutTimeline;
using eng::Vec2;
using Property = LayoutTimeline::Property;
using Ease = LayoutTimeline::Ease;

LayoutTimeline::Track track(const std::string& node, Property property, std::vector<LayoutTimeline::Key> keys) {
    LayoutTimeline::Track t;
    t.node = node;
    t.property = property;
    t.keys = std::move(keys);
    return t;
}

// 20 frames at 20 frames a second: one frame is 0.05 s, three frames of 1/60 s.
std::shared_ptr<LayoutTimeline::Data> data(std::vector<LayoutTimeline::Track> tracks) {
    auto d = std::make_shared<LayoutTimeline::Data>();
    // Not opened by these tests: the name only has to show up in the log line about a missing
    // node.
    d->file = "Test/Test.csb";
    d->fps = 20;
    d->duration = 20;
    d->tracks = std::move(tracks);
    return d;
}

class LayoutTimelineTest : public sftest::UiTest {
protected:
    // Tracks find their nodes by name, so the name given here must match the one in the track.
    eng::Node* named(eng::Node* parent, const std::string& name) {
        eng::Node* node = eng::Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    }
    void frames(int count) {
        // At 20 frames a second one timeline frame takes three steps of 1/60 s.
        for (int i = 0; i < count * 3; ++i) step();
    }
};

}  // namespace

TEST_F(LayoutTimelineTest, ValuesMoveBetweenKeysByTheFirstKeysEase) {
    const auto moving = track("n", Property::POSITION,
                              {{0, {0, 0}, Ease::LINEAR}, {10, {100, 50}, Ease::EASE_IN}, {20, {200, 50}, Ease::STEP}});
    // Visibility switches at its key and is not blended, even with a linear ease: still 0 at frame
    // 7.5, then 1 at frame 8. Before the first key at 4 the first key's value holds.
    const auto shown = track("n", Property::VISIBLE, {{4, {0, 0}, Ease::LINEAR}, {8, {1, 0}, Ease::LINEAR}});
    struct Case {
        float frame;
        Vec2 position;
        float visible;
    };
    // Frame 5 is halfway through the linear part and gives (50, 25). Frame 15 is halfway through
    // the eased part: 0.5 * 0.5 = 0.25 of the way from x 100 to 200 gives 125. Frames -3 and 30
    // lie outside the keys and take the first and the last value.
    const Case cases[] = {
        {0, {0, 0}, 0},       {5, {50, 25}, 0},    {7.5f, {75, 37.5f}, 0}, {8, {80, 40}, 1},
        {15, {125, 50}, 1},  // ease in: a quarter of the way at half time
        {20, {200, 50}, 1},   {-3, {0, 0}, 0},     {30, {200, 50}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(LayoutTimeline::valueAt(moving, c.frame).fuzzyEquals(c.position, 1e-4f)) << c.frame;
        EXPECT_FLOAT_EQ(LayoutTimeline::valueAt(shown, c.frame).x, c.visible) << c.frame;
    }
}

TEST_F(LayoutTimelineTest, LoopsFromFrameZeroAndNeverEnds) {
    eng::Node* root = named(scene, "root");
    eng::Node* spinner = named(root, "spinner");
    // One track names a child and the other the node the action runs on, so the search must
    // include the root itself.
    auto* timeline = LayoutTimeline::create(data({
        track("spinner", Property::ROTATION, {{0, {0, 0}, Ease::LINEAR}, {20, {360, 0}, Ease::LINEAR}}),
        track("root", Property::OPACITY, {{0, {255, 0}, Ease::LINEAR}, {20, {55, 0}, Ease::LINEAR}}),
    }));
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);

    frames(5);
    EXPECT_NEAR(spinner->getRotation(), 90, 1e-2);
    // A quarter of the 20 frames has passed: 255 - 200 * 5 / 20 = 205, and the spinner has turned
    // 360 / 4 = 90 degrees.
    EXPECT_EQ(root->getOpacity(), 205);
    frames(20);  // frame 25 is frame 5 of the second pass
    EXPECT_NEAR(timeline->getCurrentFrame(), 5, 1e-2);
    EXPECT_NEAR(spinner->getRotation(), 90, 1e-2);
    EXPECT_FALSE(timeline->isDone());
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
}

TEST_F(LayoutTimelineTest, PlayedOnceItStopsOnTheLastFrame) {
    eng::Node* root = named(scene, "root");
    auto* timeline = LayoutTimeline::create(
        data({track("root", Property::SCALE, {{0, {1, 1}, Ease::LINEAR}, {20, {2, 3}, Ease::LINEAR}})}));
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    frames(19);
    // One frame before the end the action must still be there; the next frame lands exactly on the
    // last key.
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_FLOAT_EQ(root->getScaleX(), 2);
    EXPECT_FLOAT_EQ(root->getScaleY(), 3);
    // The action is expected to be gone only after this extra step, and the last values stay on
    // the node.
    step();
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

TEST_F(LayoutTimelineTest, StandsStillUntilAGotoAndLogsAMissingNodeOnce) {
    eng::Node* root = named(scene, "root");
    root->setPosition(7, 7);
    auto* timeline = LayoutTimeline::create(data({
        track("root", Property::POSITION, {{0, {0, 0}, Ease::LINEAR}}),
        track("gone", Property::SCALE, {{0, {2, 2}, Ease::LINEAR}}),
        track("gone", Property::ROTATION, {{0, {9, 0}, Ease::LINEAR}}),
    }));
    root->runAction(timeline);
    frames(2);
    // The action is running, but without a goto it must not touch the node, although its track has
    // a key at frame 0.
    EXPECT_EQ(root->getPosition(), Vec2(7, 7));
    // Applies the values at once, without a step. A single key holds for every frame, so frame 10
    // gives (0, 0).
    timeline->gotoFrameAndPause(10);
    EXPECT_EQ(root->getPosition(), Vec2::ZERO);
    // Two tracks name the missing node, but it is reported once, and the track of the existing
    // node still works.
    EXPECT_EQ(logs.lines, (std::vector<std::string>{"layout \"Test/Test.csb\" timeline: no node \"gone\""}));
}
