/*
 * Checks the easing curves by wrapping a probe action in each ease and reading back the progress
 * that reaches the probe. One table gives each ease a factory, a middle value and an expected
 * shape, and the tests run through it for the end points, the sampled curve, the reverse and the
 * clone. No scene takes part: update is called directly on actions that were never started on a
 * node.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"

using namespace eng;

namespace {

// Records the progress an ease hands it.
class Probe : public ActionInterval {
public:
    static Probe* create() { return createWith(&Probe::initProbe); }
    bool initProbe() { return initWithDuration(1); }
    // A fresh probe serves as both clone and reverse, since it has no direction or settings. The
    // reverse must not be null, or the ease around it could not be reversed either.
    Probe* clone() const override { return create(); }
    Probe* reverse() const override { return create(); }
    void update(float t) override { last = t; }
    // Starts far outside the range of the curves, so reading it before an update stands out.
    float last = -99;
};

// How the whole curve must behave, which the ends and the middle cannot tell: EaseInOut and
// EaseElasticInOut both give 0.5 at the middle, yet only the second leaves [0, 1].
enum class Shape {
    Monotonic,     // never turns back, stays in [0, 1]
    AboveOne,      // passes 1 on the way (and comes back)
    BelowZero,     // dips under 0 first
    BothSides,     // dips under 0 and passes 1
    BounceOut,     // bounces: turns back, yet never above 1 or below 0
    BounceIn,
};

struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> make;
    float middle;  // value at t = 0.5
    Shape shape;
};

std::vector<EaseCase> easeCases() {
    return {
        {"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f, Shape::Monotonic},
        {"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.75f, Shape::Monotonic},
        {"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.5f, Shape::Monotonic},
        {"EaseQuadraticIn", [](ActionInterval* a) { return EaseQuadraticIn::create(a); }, 0.25f, Shape::Monotonic},
        {"EaseQuadraticOut", [](ActionInterval* a) { return EaseQuadraticOut::create(a); }, 0.75f, Shape::Monotonic},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289f, Shape::Monotonic},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70711f, Shape::Monotonic},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f, Shape::Monotonic},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f, Shape::Monotonic},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f,
         Shape::Monotonic},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.5f,
         Shape::Monotonic},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975f, Shape::BelowZero},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f, Shape::AboveOne},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f, Shape::BounceOut},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f, Shape::BounceIn},
        {"EaseElasticOut default period", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f,
         Shape::AboveOne},
        {"EaseElasticOut period 0.5", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.5f); }, 0.96875f,
         Shape::AboveOne},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f, Shape::BelowZero},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.5f, Shape::BothSides},
    };
}

// The cast is unchecked, so the ease must wrap a Probe. That holds for reversed and cloned eases
// too, as Probe returns probes from both methods.
float eased(ActionEase* ease, float t) {
    ease->update(t);
    return static_cast<Probe*>(ease->getInnerAction())->last;
}

// min starts high and max low, so that samples replace them; a curve running from 0 to 1 leaves
// min at 0 or less and max at 1 or more.
struct Trace {
    float min = 1;
    float max = 0;
    bool turnsBack = false;
};

Trace trace(ActionEase* ease) {
    Trace result;
    float previous = 0;
    for (int i = 0; i <= 1000; ++i) {
        float y = eased(ease, static_cast<float>(i) / 1000);
        result.min = std::min(result.min, y);
        result.max = std::max(result.max, y);
        // Only a fall of more than 1e-6 between neighbouring samples counts, so float rounding on
        // a nearly flat stretch is not taken for a turn.
        if (y < previous - 1e-6f) result.turnsBack = true;
        previous = y;
    }
    return result;
}

// An overshoot has to pass the range by more than 0.01 to count, so rounding cannot pass for one.
// The monotonic and bounce shapes get no such margin and must stay within [0, 1] exactly.
void expectShape(const Trace& tr, Shape shape) {
    bool below = tr.min < -0.01f;
    bool above = tr.max > 1.01f;
    switch (shape) {
        case Shape::Monotonic:
            EXPECT_FALSE(tr.turnsBack);
            EXPECT_GE(tr.min, 0.0f);
            EXPECT_LE(tr.max, 1.0f);
            break;
        case Shape::AboveOne: EXPECT_TRUE(above && !below); break;
        case Shape::BelowZero: EXPECT_TRUE(below && !above); break;
        case Shape::BothSides: EXPECT_TRUE(below && above); break;
        case Shape::BounceOut:
        case Shape::BounceIn:
            EXPECT_TRUE(tr.turnsBack);
            EXPECT_GE(tr.min, 0.0f);
            EXPECT_LE(tr.max, 1.0f);
            break;
    }
}

class ActionEaseTest : public testing::Test {
protected:
    // No frames run in these tests to drain the pool, so it is cleared by hand after each one.
    void TearDown() override { AutoreleasePool::current().clear(); }
};

}  // namespace

TEST_F(ActionEaseTest, EndsMiddleAndShape) {
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        ActionEase* ease = c.make(Probe::create());
        // Exact ends: a sequence inside ends on exactly 1.
        EXPECT_EQ(eased(ease, 0), 0.0f);
        EXPECT_NEAR(eased(ease, 0.5f), c.middle, 1e-4f);
        EXPECT_EQ(eased(ease, 1), 1.0f);
        expectShape(trace(ease), c.shape);
    }
}

// Landings are the joins between the parabolas of the curve, at about 0.364, 0.727 and 0.909. The
// pieces on both sides must give 1 there, whichever one rounding selects.
TEST_F(ActionEaseTest, BounceOutTouchesOneAtEachLanding) {
    ActionEase* ease = EaseBounceOut::create(Probe::create());
    for (float landing : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) EXPECT_NEAR(eased(ease, landing), 1.0f, 1e-5f);
}

// Played backwards with its reverse, an eased action retraces its path: reverse(t) must be
// 1 - forward(1 - t), which also pins down which ease each one mirrors to.
TEST_F(ActionEaseTest, ReverseIsTheMirroredCurveAndCloneKeepsSettings) {
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        ActionEase* ease = c.make(Probe::create());
        ActionEase* back = ease->reverse();
        ActionEase* copy = ease->clone();
        ASSERT_NE(back, nullptr);
        // Times away from the middle tell similar curves apart. For EaseQuadraticIn at t = 0.1,
        // forward(0.9) is 0.81, so the reverse must give 0.19, as EaseQuadraticOut does; the In
        // curve would give 0.01.
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
            EXPECT_NEAR(eased(back, t), 1 - eased(ease, 1 - t), 1e-5f) << "t " << t;
            EXPECT_FLOAT_EQ(eased(copy, t), eased(ease, t)) << "t " << t;
        }
    }
}

// An ease can be reversed only if its inner action can, and a MoveTo does not know where it will
// start. Without an inner action no ease is created at all.
TEST_F(ActionEaseTest, ReverseOfAnIrreversibleActionIsNull) {
    EXPECT_EQ(EaseElasticOut::create(MoveTo::create(1, {0, 0}))->reverse(), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}
