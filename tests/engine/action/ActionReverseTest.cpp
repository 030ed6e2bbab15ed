/*
 * Checks reverse() on actions played by nodes in a scene. The main test plays each reversible
 * action and then its reverse on the same node, and compares the node's pose at mirrored moments.
 * Two shorter tests cover actions that turn into their opposite and actions whose reverse is null.
 * The base class supplies the nodes and the time steps, and fails a test that leaves objects
 * alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class ActionReverseTest : public sftest::ActionTest {};

// Holds the properties that the reversible cases change; a case that alters opacity or color would
// need a field here to be checked.
struct Pose {
    float x, y, scaleX, scaleY, rotation;
};

Pose pose(const Node* n) { return {n->getPositionX(), n->getPositionY(), n->getScaleX(), n->getScaleY(), n->getRotation()}; }

void expectPose(const Pose& a, const Pose& b, const char* when) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << when;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << when;
    EXPECT_NEAR(a.scaleX, b.scaleX, 1e-4f) << when;
    EXPECT_NEAR(a.scaleY, b.scaleY, 1e-4f) << when;
    EXPECT_NEAR(a.rotation, b.rotation, 1e-3f) << when;
}

struct ReverseCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;  // lasts 1 s
};

// Compound cases must also add up to 1 s, as 0.4 + 0.6 or 4 * 0.25 do, because the test steps by
// fixed times. In the unequal spawn the turn ends at 0.6 s, so its reverse must wait 0.4 s before
// turning back.
std::vector<ReverseCase> reversibleCases() {
    return {
        {"MoveBy", [] { return MoveBy::create(1, {100, -40}); }},
        {"ScaleBy", [] { return ScaleBy::create(1, 2, 4); }},
        {"RotateBy", [] { return RotateBy::create(1, 270); }},
        {"JumpBy", [] { return JumpBy::create(1, {60, 10}, 40, 3); }},
        {"BezierBy", [] { return BezierBy::create(1, {{0, 100}, {80, 150}, {100, 0}}); }},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.4f, {100, 0}), RotateBy::create(0.6f, 90)); }},
        {"Spawn of unequal parts",
         [] { return Spawn::create(MoveBy::create(1, {100, 0}), ScaleBy::create(0.3f, 2), RotateBy::create(0.6f, 90)); }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, {20, 10}), 4); }},
        {"DelayTime", [] { return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, {10, 0})); }},
        {"eased", [] { return EaseExponentialIn::create(MoveBy::create(1, {100, 50})); }},
    };
}

}  // namespace

// Played backwards, an action passes through its own states in mirrored order and ends
// where it began.
TEST_F(ActionReverseTest, ReverseRetracesTheForwardPath) {
    for (const ReverseCase& c : reversibleCases()) {
        SCOPED_TRACE(c.name);
        Node* forward = addNode();
        FiniteTimeAction* action = c.make();
        // Taken before the action has run, so the reverse cannot draw on anything learned from a
        // node.
        FiniteTimeAction* back = action->reverse();
        ASSERT_NE(back, nullptr);
        back->retain();  // kept past the frames the forward action runs in
        EXPECT_FLOAT_EQ(back->getDuration(), action->getDuration());
        Pose start = pose(forward);
        forward->runAction(action);
        // For MoveBy (100, -40) from (10, 20) this pose is (85, -10). The reverse must pass it
        // after 0.25 s, and be back at (10, 20) after 1 s.
        step(0.75f);
        Pose threeQuarters = pose(forward);
        step(0.25f);
        forward->runAction(back);
        // Balances the retain above once the node runs the action; otherwise the leak check in
        // TearDown would fail.
        back->release();
        step(0.25f);
        expectPose(pose(forward), threeQuarters, "mirrored moment");
        step(0.75f);
        expectPose(pose(forward), start, "back at the start");
    }
}

TEST_F(ActionReverseTest, PairsThatSwap) {
    Node* node = addNode();
    node->runAction(Sequence::create(Hide::create()->reverse(), FadeOut::create(0)->reverse()));
    // Puts the node in the opposite state first, since a new node is already visible and opaque
    // and would meet the checks below untouched.
    node->setVisible(false);
    node->setOpacity(0);
    // A step of no time is enough: showing is instant and a fade of length 0 ends on its first
    // step, so the sequence gets through both.
    step(0);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(Sequence::create(Show::create()->reverse(), FadeIn::create(0)->reverse()));
    step(0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
}

// The To actions know their goal but not their start, and undoing a scale by 0 would mean dividing
// by 0. A container gives null as soon as one part does, even beside a MoveBy that could be
// reversed.
TEST_F(ActionReverseTest, ActionsWithoutMeaningfulReverseGiveNull) {
    std::vector<Action*> none = {
        MoveTo::create(1, {0, 0}),
        JumpTo::create(1, {0, 0}, 10, 1),
        BezierTo::create(1, {}),
        ScaleTo::create(1, 2),
        ScaleBy::create(1, 0),
        RotateTo::create(1, 90),
        FadeTo::create(1, 10),
        TintTo::create(1, Color3B::BLACK),
        Place::create({1, 1}),
        RemoveSelf::create(),
        Sequence::create(MoveBy::create(1, {1, 0}), MoveTo::create(1, {0, 0})),
        Spawn::create(MoveBy::create(1, {1, 0}), FadeTo::create(1, 0)),
        Repeat::create(RotateTo::create(1, 0), 2),
        RepeatForever::create(MoveTo::create(1, {0, 0})),
        Speed::create(MoveTo::create(1, {0, 0}), 2),
    };
    // No step runs in this test, so the pool still holds these unretained actions while the loop
    // uses them.
    for (size_t i = 0; i < none.size(); ++i) EXPECT_EQ(none[i]->reverse(), nullptr) << "case " << i;
}
