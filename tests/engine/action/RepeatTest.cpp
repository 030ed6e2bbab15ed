/*
 * These tests pin down how Repeat and RepeatForever split elapsed time into rounds. Each test puts
 * an action on a node, advances time through the fixture's step(), and compares the node's
 * position with a counter that a callback at the end of a round raises. A correct result needs
 * both: the position shows how time is shared out, and the counter shows that no round end is
 * skipped or run twice.
 */
#include <gtest/gtest.h>

#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class RepeatTest : public sftest::ActionTest {
protected:
    // One round: 0.1 s moving 10 to the right, then a count.
    Sequence* round() {
        return Sequence::create(MoveBy::create(0.1f, {10, 0}), CallFunc::create([this] { ++rounds; }));
    }
    int rounds = 0;
};

}  // namespace

TEST_F(RepeatTest, RepetitionsRestartAtTheirBoundaryAndFireOncePerRound) {
    Node* node = addNode({0, 0});
    auto* repeat = Repeat::create(round(), 5);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 0.5f);
    node->runAction(repeat);
    // 0.25 s is two full rounds plus half of the third. That gives x = 10 + 10 + 5, and a count of
    // 2 because the callback sits behind the move.
    step(0.25f);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3f);
    step(0.25f);
    EXPECT_EQ(rounds, 5);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, OneLargeStepRunsAllRepetitions) {
    Node* node = addNode({0, 0});
    node->runAction(Repeat::create(round(), 4));
    int instant = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++instant; }), 3));
    // Zero repetitions must not run the callback even once; a single run would push instant past
    // 100.
    node->runAction(Repeat::create(CallFunc::create([&] { instant += 100; }), 0));
    step(60);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(instant, 3);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(RepeatTest, RepeatForeverCarriesLeftoverIntoTheNextRound) {
    Node* node = addNode({0, 0});
    node->runAction(RepeatForever::create(round()));
    step(0.25f);
    EXPECT_EQ(rounds, 2);
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3f);
    step(0.05f);
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
    step(1.0f);
    EXPECT_EQ(rounds, 13);
    EXPECT_NEAR(node->getPositionX(), 130, 1e-2f);
    for (int frame = 0; frame < 60; ++frame) step();  // 1/60 frames add up to whole rounds
    EXPECT_EQ(rounds, 23);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(RepeatTest, RepeatForeverOfAZeroLengthRoundRunsOncePerFrame) {
    Node* node = addNode();
    // A round without length uses up no time, so the frame's leftover can't end the looping; one
    // run per frame is the limit.
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create([this] { ++rounds; }))));
    step(1);
    step(1);
    EXPECT_EQ(rounds, 2);
}

TEST_F(RepeatTest, SpeedScalesARepeatForever) {
    Node* node = addNode({0, 0});
    node->runAction(Speed::create(RepeatForever::create(round()), 3));
    // Speed turns 0.1 s into 0.3 s, which is three rounds.
    step(0.1f);
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3f);
}
