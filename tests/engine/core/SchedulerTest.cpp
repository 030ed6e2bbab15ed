/*
 * Timers are driven by counting frames of 1/60 s, and the checks sit on both sides of the frame in
 * which a timer is due. The tests cover repeating and one-shot timers, replacement by key, changes
 * made from inside a callback, and the order of updates. Timers belong to a node and run only
 * while that node is on stage.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

class SchedulerTest : public sftest::EngineTest {
protected:
    eng::Node* addNode() {
        eng::Node* node = eng::Node::create();
        scene->addChild(node);
        return node;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) step();
    }
};

}  // namespace

TEST_F(SchedulerTest, TimerFiresOnItsIntervalWithTheIntervalAsDelta) {
    eng::Node* node = addNode();
    std::vector<float> deltas;
    node->schedule([&](float dt) { deltas.push_back(dt); }, 0.2f, "t");
    // Eleven frames end at about 0.183 s; the twelfth reaches 0.2 s.
    frames(11);
    EXPECT_TRUE(deltas.empty());
    frames(1);
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_FLOAT_EQ(deltas[0], 0.2f);
    // 0.45 s holds two whole intervals of 0.2 s, so two more calls join the first.
    step(0.45f);  // a long frame catches up twice
    EXPECT_EQ(deltas.size(), 3u);
}

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelay) {
    eng::Node* node = addNode();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
    // The delay of 0.5 s is 30 frames, so nothing may fire after 29.
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    frames(60);
    EXPECT_EQ(fired, 1);
    // Once it has fired, the timer also gives up its key.
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, SchedulingTheSameKeyReplaces) {
    eng::Node* node = addNode();
    std::string last;
    node->schedule([&](float) { last = "first"; }, 0, "k");
    node->schedule([&](float) { last = "second"; }, 0, "k");
    step();
    EXPECT_EQ(last, "second");
    // A count of one shows that the first timer is gone, not merely run before the second.
    EXPECT_EQ(eng::Director::getInstance()->getScheduler()->timerCount(), 1u);
}

TEST_F(SchedulerTest, TimerScheduledDuringAFrameStartsNextFrame) {
    eng::Node* node = addNode();
    int inner = 0;
    // The inner timer is due every frame, yet it is added while timers are running and has to wait
    // for the next pass.
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++inner; }, 0, "inner"); }, 0, "outer");
    step();
    EXPECT_EQ(inner, 0);
    step();
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerTest, CallbackThatUnschedulesAnotherStopsIt) {
    eng::Node* node = addNode();
    int second = 0;
    // "a" was scheduled first and runs first, so it removes "b" before its turn even in the first
    // frame.
    node->schedule([&](float) { node->unschedule("b"); }, 0, "a");
    node->schedule([&](float) { ++second; }, 0, "b");
    frames(3);
    EXPECT_EQ(second, 0);
}

TEST_F(SchedulerTest, UpdatesRunInPriorityOrderAndPauseWithTheirNode) {
    eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    std::string order;
    // Only the addresses matter, as three distinct targets; the values are never read.
    int a, b, c;
    scheduler->scheduleUpdate([&](float) { order += "a"; }, &a, 5, false);
    scheduler->scheduleUpdate([&](float) { order += "b"; }, &b, -1, false);
    scheduler->scheduleUpdate([&](float) { order += "c"; }, &c, 5, false);
    step();
    // Lower priorities run first, so b at -1 leads. a and c tie at 5 and keep the order in which
    // they were scheduled.
    EXPECT_EQ(order, "bac");
    // The targets and the captured string are locals, so the updates must be gone before this
    // function returns.
    scheduler->unscheduleAllForTarget(&a);
    scheduler->unscheduleAllForTarget(&b);
    scheduler->unscheduleAllForTarget(&c);

    eng::Node* node = eng::Node::create();
    node->retain();  // it lives outside the scene for a frame
    int updates = 0;
    node->schedule([&](float) { ++updates; }, 0, "u");
    step();
    EXPECT_EQ(updates, 0);  // not running yet
    scene->addChild(node);
    step();
    EXPECT_EQ(updates, 1);
    // Passing false keeps the timers of the removed node, which is why the count goes on after it
    // is added again.
    node->removeFromParentAndCleanup(false);
    step();
    EXPECT_EQ(updates, 1);  // paused while off stage, not cancelled
    scene->addChild(node);
    step();
    EXPECT_EQ(updates, 2);
    node->release();
}
