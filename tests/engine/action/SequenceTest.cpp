/*
 * A sequence must play its parts back to back however the time is cut into frames, and these tests
 * compare large, tiny and zero steps. Callbacks placed between the timed parts append letters to a
 * log, so the log shows both their order and that each ran once. The expected positions count from
 * (10, 20), where addNode() without arguments puts the node.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class SequenceTest : public sftest::ActionTest {};

}  // namespace

TEST_F(SequenceTest, OneLargeStepRunsEveryPartAndFiresCallbacksOnceInOrder) {
    std::string log;
    Node* node = addNode();
    auto* seq = Sequence::create(note(log, "a"), MoveBy::create(0.2f, {100, 0}), note(log, "b"), DelayTime::create(0.3f),
                                 note(log, "c"), MoveTo::create(0.1f, {0, 0}), MoveBy::create(0.1f, {0, 5}),
                                 note(log, "d"));
    // The callbacks add no time: 0.2 + 0.3 + 0.1 + 0.1 = 0.7.
    EXPECT_FLOAT_EQ(seq->getDuration(), 0.7f);
    node->runAction(seq);
    step(10);
    EXPECT_EQ(log, "abcd");
    // The MoveTo resets the node to the origin before the last MoveBy, so the exact result (0, 5)
    // holds only if the two ran in that order.
    EXPECT_EQ(node->getPosition(), Vec2(0, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    step(1);
    EXPECT_EQ(log, "abcd");
}

TEST_F(SequenceTest, LeftoverTimeContinuesTheNextPartInTheSameFrame) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.25f, {100, 0}), MoveBy::create(0.25f, {0, 100})));
    step(0.3f);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3f);  // 0.05 s into the second part
}

TEST_F(SequenceTest, FramesHitThePartBoundariesExactly) {
    std::string log;
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.2f), note(log, "x"), DelayTime::create(0.3f)));
    // Eleven frames of 1/60 s end at about 0.183 s, just short of the callback at 0.2 s.
    for (int frame = 1; frame <= 11; ++frame) step();
    EXPECT_EQ(log, "");
    step();  // frame 12 ends at 0.2 s
    EXPECT_EQ(log, "x");
    for (int frame = 13; frame <= 29; ++frame) step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step();  // frame 30 ends at 0.5 s
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log, "x");
}

TEST_F(SequenceTest, LaterToActionsStartFromWhereEarlierPartsLeftTheNode) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveTo::create(0.5f, {110, 120})));
    // At 0.75 s the second part is half done, so y is halfway from 20 to 120.
    step(0.75f);
    // The MoveTo starts at (110, 20), not at the sequence's start (10, 20).
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 70, 1e-3f);
}

TEST_F(SequenceTest, ZeroLengthAndEmptySequences) {
    std::string log;
    Node* node = addNode();
    node->runAction(Sequence::create(note(log, "a"), MoveBy::create(0, {5, 0}), note(log, "b")));
    node->runAction(Sequence::create(std::vector<FiniteTimeAction*>{}));
    // A step of zero time is enough to finish both: the zero-length move still applies its full
    // offset, 10 + 5 = 15, and the empty sequence ends at once.
    step(0);
    EXPECT_EQ(log, "ab");
    EXPECT_EQ(node->getPositionX(), 15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SequenceTest, AnEaseOvershootsThroughTheLastPartAndCallbacksStayOnce) {
    std::string log;
    Node* node = addNode();
    node->runAction(EaseBackOut::create(Sequence::create(note(log, "a"), MoveBy::create(1, {100, 0}), note(log, "z"))));
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        furthest = std::max(furthest, node->getPositionX());
    }
    // The move ends at 110, so passing 111 proves that the ease carried the last part beyond its
    // end. Progress then comes back to the end, and the closing callback must not fire again on
    // the way.
    EXPECT_GT(furthest, 111);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_EQ(log, "az");
}
