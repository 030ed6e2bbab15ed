/*
 * Runs a table of actions on nodes and compares the properties they change with values worked out
 * by hand. Each case brings a factory, a setup for the node and a reader that picks the properties
 * to compare at the start, the middle and the end. A second test uses the same table to check that
 * a clone taken from a running action starts afresh. A step of no time starts an action, and
 * further steps carry it to its end.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class ActionValuesTest : public sftest::ActionTest {};

using Reading = std::vector<float>;

// The readers turn properties into plain lists of floats, so that one comparison serves positions,
// colors and flags alike.
Reading position(const Node* n) { return {n->getPositionX(), n->getPositionY()}; }
Reading scale(const Node* n) { return {n->getScaleX(), n->getScaleY()}; }
Reading rotation(const Node* n) { return {n->getRotation()}; }
Reading opacity(const Node* n) { return {static_cast<float>(n->getOpacity())}; }
Reading color(const Node* n) {
    const Color3B& c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}
Reading visible(const Node* n) { return {n->isVisible() ? 1.0f : 0.0f}; }
Reading moveAndTurn(const Node* n) { return {n->getPositionX(), n->getPositionY(), n->getRotation()}; }

struct ValueCase {
    const char* name;
    std::function<Action*()> make;
    // The time the action takes on the node, which can differ from that of its inner action: Speed
    // by 2 plays a 2 s move in 1 s. With 0 it ends in its first step.
    float duration;
    std::function<void(Node*)> setup;  // the node starts at (10, 20), scale 1, rotation 0
    Reading (*read)(const Node*);
    std::array<Reading, 3> expected;   // at t = 0, 0.5, 1
};

// Two control points and the end, relative to the start. At t = 0.5 they weigh 3/8, 3/8 and 1/8,
// which gives x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75, so a node from (10, 20) is at (60,
// 95).
const BezierConfig kArch{{0, 100}, {100, 100}, {100, 0}};
// The same arch with the start (10, 20) added to each point, so BezierTo must give the readings of
// BezierBy.
const BezierConfig kArchAbsolute{{10, 120}, {110, 120}, {110, 20}};

// RotateTo may restate the start angle by a whole turn to go the short way: 350 becomes -10 on the
// way to 10, and 0 becomes 360 on the way to 270. An exact half turn could go either way and is
// expected clockwise. RotateBy keeps the full angle, so 720 is reached and not folded to 0.
std::vector<ValueCase> valueCases() {
    auto none = [](Node*) {};
    // Other middles worth working out: half of 255 is 127.5, which the fades round to 128. ScaleBy
    // 0.5 on a scale of 2 ends at 1, so it passes 1.5. EaseIn with rate 2 has covered 0.25 of 100
    // and stands at x = 35. A single hop is at its full height of 50, while the first of two hops
    // has just landed. In the spawn the half-second turn is complete and must hold at 90.
    return {
        {"MoveBy", [] { return MoveBy::create(1, {100, -40}); }, 1, none, position, {{{10, 20}, {60, 0}, {110, -20}}}},
        {"MoveTo", [] { return MoveTo::create(1, {110, -20}); }, 1, none, position, {{{10, 20}, {60, 0}, {110, -20}}}},
        {"JumpBy apex at the middle", [] { return JumpBy::create(1, {100, 0}, 50, 1); }, 1, none, position,
         {{{10, 20}, {60, 70}, {110, 20}}}},
        {"JumpBy two hops land at the middle", [] { return JumpBy::create(1, {100, 0}, 50, 2); }, 1, none, position,
         {{{10, 20}, {60, 20}, {110, 20}}}},
        {"JumpTo", [] { return JumpTo::create(1, {110, 20}, 50, 1); }, 1, none, position, {{{10, 20}, {60, 70}, {110, 20}}}},
        {"BezierBy", [] { return BezierBy::create(1, kArch); }, 1, none, position, {{{10, 20}, {60, 95}, {110, 20}}}},
        {"BezierTo", [] { return BezierTo::create(1, kArchAbsolute); }, 1, none, position, {{{10, 20}, {60, 95}, {110, 20}}}},
        {"ScaleTo uniform", [] { return ScaleTo::create(1, 3); }, 1, none, scale, {{{1, 1}, {2, 2}, {3, 3}}}},
        {"ScaleTo per axis", [] { return ScaleTo::create(1, 2, 4); }, 1, none, scale, {{{1, 1}, {1.5f, 2.5f}, {2, 4}}}},
        {"ScaleBy multiplies the start", [] { return ScaleBy::create(1, 2, 0.5f); }, 1,
         [](Node* n) { n->setScale(2); }, scale, {{{2, 2}, {3, 1.5f}, {4, 1}}}},
        {"RotateBy does not wrap", [] { return RotateBy::create(1, 720); }, 1, none, rotation, {{{0}, {360}, {720}}}},
        {"RotateTo short way across 0", [] { return RotateTo::create(1, 10); }, 1,
         [](Node* n) { n->setRotation(350); }, rotation, {{{-10}, {0}, {10}}}},
        {"RotateTo short way counter-clockwise", [] { return RotateTo::create(1, 270); }, 1, none, rotation,
         {{{360}, {315}, {270}}}},
        {"RotateTo half turn goes clockwise", [] { return RotateTo::create(1, 180); }, 1, none, rotation,
         {{{0}, {90}, {180}}}},
        {"RotateTo from whole turns stays put", [] { return RotateTo::create(1, 0); }, 1,
         [](Node* n) { n->setRotation(720); }, rotation, {{{0}, {0}, {0}}}},
        {"FadeTo", [] { return FadeTo::create(1, 0); }, 1, [](Node* n) { n->setOpacity(200); }, opacity,
         {{{200}, {100}, {0}}}},
        {"FadeIn", [] { return FadeIn::create(1); }, 1, [](Node* n) { n->setOpacity(0); }, opacity, {{{0}, {128}, {255}}}},
        {"FadeOut", [] { return FadeOut::create(1); }, 1, none, opacity, {{{255}, {128}, {0}}}},
        {"TintTo", [] { return TintTo::create(1, {200, 100, 50}); }, 1, [](Node* n) { n->setColor(Color3B::BLACK); },
         color, {{{0, 0, 0}, {100, 50, 25}, {200, 100, 50}}}},
        {"DelayTime", [] { return DelayTime::create(1); }, 1, none, position, {{{10, 20}, {10, 20}, {10, 20}}}},
        {"Show", [] { return Show::create(); }, 0, [](Node* n) { n->setVisible(false); }, visible, {{{1}, {1}, {1}}}},
        {"Hide", [] { return Hide::create(); }, 0, none, visible, {{{0}, {0}, {0}}}},
        {"Place", [] { return Place::create({5, 6}); }, 0, none, position, {{{5, 6}, {5, 6}, {5, 6}}}},
        {"Sequence", [] { return Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(0.5f, {0, 100})); }, 1,
         none, position, {{{10, 20}, {110, 20}, {110, 120}}}},
        {"Spawn", [] { return Spawn::create(MoveBy::create(1, {100, 0}), RotateBy::create(0.5f, 90)); }, 1, none,
         moveAndTurn, {{{10, 20, 0}, {60, 20, 90}, {110, 20, 90}}}},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, {10, 0}), 4); }, 1, none, position,
         {{{10, 20}, {30, 20}, {50, 20}}}},
        {"Speed doubles", [] { return Speed::create(MoveBy::create(2, {100, 0}), 2); }, 1, none, position,
         {{{10, 20}, {60, 20}, {110, 20}}}},
        {"Ease", [] { return EaseIn::create(MoveBy::create(1, {100, 0}), 2); }, 1, none, position,
         {{{10, 20}, {35, 20}, {110, 20}}}},
        {"zero-length MoveBy ends on its first step", [] { return MoveBy::create(0, {100, 0}); }, 0, none, position,
         {{{110, 20}, {110, 20}, {110, 20}}}},
    };
}

void expectReading(const Reading& actual, const Reading& expected, const char* when) {
    // A size mismatch leaves this helper before the loop can index past the end of expected; the
    // calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << when << " [" << i << "]";
}

}  // namespace

TEST_F(ActionValuesTest, StartMiddleAndEnd) {
    for (const ValueCase& c : valueCases()) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.setup(node);
        node->runAction(c.make());
        // Starts the action and applies its first values. Instant and zero-length actions finish
        // here, so their three expected readings are equal.
        step(0);
        expectReading(c.read(node), c.expected[0], "start");
        // Durations in the table are 0 or 1, so the two halves add up exactly and the last step
        // lands on the end without rounding.
        step(c.duration / 2);
        expectReading(c.read(node), c.expected[1], "middle");
        step(c.duration / 2);
        expectReading(c.read(node), c.expected[2], "end");
        // A finished action must also have left its node by the end of the step that completed it.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionValuesTest, CloneRunsTheSameAndIsNotStarted) {
    for (const ValueCase& c : valueCases()) {
        SCOPED_TRACE(c.name);
        Action* original = c.make();
        original->retain();  // instants end, and are freed, in the first frame
        Node* first = addNode();
        Node* second = addNode();
        c.setup(first);
        c.setup(second);
        first->runAction(original);
        // Brings the original under way before it is cloned. With MoveBy (100, -40) it stands at
        // (35, 10), while the clone on the second node must begin at (10, 20); a copied elapsed
        // time or start would show here.
        step(c.duration / 4);
        second->runAction(original->clone());
        // Gives back the hold from above; from here on the clone has to work without the test
        // keeping the original alive.
        original->release();
        step(0);
        // The clone starts from scratch on its own node and ends where the original does.
        expectReading(c.read(second), c.expected[0], "clone start");
        // Takes the clone to its end and the original, a quarter ahead, to 1.25 durations. The
        // surplus must not carry the original past its end, or the two readings would differ.
        step(c.duration);
        expectReading(c.read(second), c.read(first), "clone end");
    }
}
