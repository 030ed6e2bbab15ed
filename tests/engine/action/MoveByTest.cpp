/*
 * Checks that a move adds only its change since its last update to the node's position, so that
 * other moves and direct changes are kept.
 */
#include <gtest/gtest.h>

#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class MoveByTest : public sftest::ActionTest {};

}  // namespace

TEST_F(MoveByTest, MovesRunningTogetherAddUp) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(Spawn::create(JumpBy::create(1, {0, 40}, 30, 1), BezierBy::create(1, {{0, 0}, {0, 0}, {-20, -20}})));
    step(0.5f);
    // x: 50 - 2.5 (bezier at t = 0.5 is an eighth of its end); y: 20 + 30 apex - 2.5.
    EXPECT_NEAR(node->getPositionX(), 10 + 50 - 2.5f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 20 + 20 + 30 - 2.5f, 1e-3f);
    // At the end the hop is back at height 0, leaving x = 10 + 100 - 20 and y = 20 + 40 - 20.
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 90, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3f);
}

TEST_F(MoveByTest, AToMoveKeepsTheChangeOfAByMoveRunningWithIt) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1, {0, 0}));
    node->runAction(MoveBy::create(0.5f, {10, 10}));
    // Half of the MoveTo is (-5, -10) and the finished MoveBy adds (10, 10), so (10, 20) becomes
    // (15, 20). The end is (10, 10), not the MoveTo's own goal.
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3f);
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3f);
}

TEST_F(MoveByTest, CodeMovingTheNodeMidMoveIsKept) {
    Node* node = addNode({0, 0});
    node->runAction(MoveBy::create(1, {100, 0}));
    step(0.5f);
    // The move has no y change of its own, so it must not write back the old y.
    node->setPositionY(30);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 30));
}
