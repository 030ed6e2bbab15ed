/*
 * The test runs parts of different lengths side by side and checks, at 0.1 s, 0.6 s and past the
 * end, that each one keeps its own finish while the whole lasts as long as the longest.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class SpawnTest : public sftest::ActionTest {};

}  // namespace

TEST_F(SpawnTest, LastsAsLongAsTheLongestAndShorterPartsEndAtTheirOwnEnd) {
    std::string log;
    Node* node = addNode();
    auto* spawn = Spawn::create(MoveBy::create(1, {100, 0}), Sequence::create(DelayTime::create(0.2f), note(log, "c")),
                                RotateBy::create(0.5f, 90), note(log, "i"));
    EXPECT_FLOAT_EQ(spawn->getDuration(), 1.0f);
    node->runAction(spawn);
    step(0.1f);
    EXPECT_EQ(log, "i");
    // At 0.6 s the delayed callback (0.2 s) and the rotation (0.5 s) are over, while the move
    // stands at 10 + 60 = 70.
    step(0.5f);
    EXPECT_EQ(log, "ic");
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_NEAR(node->getPositionX(), 70, 1e-3f);
    node->setRotation(0);  // a finished part no longer touches the node
    step(0.6f);
    EXPECT_EQ(log, "ic");
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
