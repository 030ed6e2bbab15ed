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

}  // namespace
