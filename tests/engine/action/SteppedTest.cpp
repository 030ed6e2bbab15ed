#include "engine/action/Stepped.h"

#include <gtest/gtest.h>

#include "tests/engine/action/ActionTest.h"

namespace {

using eng::MoveBy;
using eng::Stepped;

class SteppedTest : public sftest::ActionTest {};

// Two moves at a third of the frame rate, started on different frames, move on the same
// frames (every third the Director runs), each by all the time since it last moved, and end
// on time; the nodes' x after each of nine frames of 1/60 s, from the Director's second.
TEST_F(SteppedTest, MovesOnEveryThirdFrameByTheTimeSinceAndEndsOnTime) {
    eng::Node* first = addNode({0, 0});
    eng::Node* second = addNode({0, 0});
    first->runAction(Stepped::create(MoveBy::create(0.1f, {60, 0}), 3));
    step();
    second->runAction(Stepped::create(MoveBy::create(0.1f, {60, 0}), 3));
    std::vector<float> firstX;
    std::vector<float> secondX;
    for (int frame = 0; frame < 9; ++frame) {
        step();
        firstX.push_back(first->getPositionX());
        secondX.push_back(second->getPositionX());
    }
    const std::vector<float> firstExpected = {0, 30, 30, 30, 60, 60, 60, 60, 60};
    const std::vector<float> secondExpected = {0, 20, 20, 20, 50, 50, 50, 60, 60};
    for (size_t i = 0; i < firstX.size(); ++i) {
        EXPECT_NEAR(firstX[i], firstExpected[i], 1e-3f) << "frame " << i;
        EXPECT_NEAR(secondX[i], secondExpected[i], 1e-3f) << "frame " << i;
    }
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
}

// A held node's stepped move stands and goes on from where it was, the time held left out;
// a node that says it moves, under a held one, moves on; plain actions are not held.
TEST_F(SteppedTest, StandsWhileHeldAndGoesOnFromWhereItWas) {
    eng::Node* screen = addNode({0, 0});
    eng::Node* held = eng::Node::create();
    eng::Node* popup = eng::Node::create();
    screen->addChild(held);
    screen->addChild(popup);
    popup->setStillness(eng::Node::Stillness::MOVING);
    held->runAction(Stepped::create(MoveBy::create(1, {60, 0}), 3));
    popup->runAction(Stepped::create(MoveBy::create(1, {60, 0}), 3));
    screen->runAction(MoveBy::create(1, {0, 60}));
    for (int frame = 0; frame < 6; ++frame) step();
    const float before = held->getPositionX();
    screen->setStillness(eng::Node::Stillness::HELD);
    EXPECT_TRUE(held->isHeldStill());
    EXPECT_FALSE(popup->isHeldStill());
    for (int frame = 0; frame < 12; ++frame) step();
    EXPECT_FLOAT_EQ(held->getPositionX(), before);
    EXPECT_NEAR(popup->getPositionX(), before + 12, 1e-3f);
    EXPECT_NEAR(screen->getPositionY(), 18, 1e-3f);
    screen->setStillness(eng::Node::Stillness::INHERITED);
    for (int frame = 0; frame < 6; ++frame) step();
    EXPECT_NEAR(held->getPositionX(), before + 6, 1e-3f);
}

}  // namespace
