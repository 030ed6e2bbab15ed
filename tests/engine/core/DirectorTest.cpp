/*
 * The director's frame loop is tested through a simulated platform: scene changes, fades, work
 * queued from other threads, redraws, input and idling. Most requests only take effect when a
 * frame runs, so the tests make the request, check that nothing has changed yet, step, and check
 * again. The redraw and idle tests first run a frame to settle, because work left over from setup
 * would otherwise count as a change.
 */
#include "engine/core/Director.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/EngineTest.h"

namespace {

// Records when it enters and leaves the stage.
class ProbeScene : public eng::Scene {
public:
    ENG_CREATE_FUNC(ProbeScene)
    void onEnter() override {
        // The base class goes first, so the counter rises only once the scene has really entered.
        eng::Scene::onEnter();
        ++entered;
    }
    void onExit() override {
        eng::Scene::onExit();
        ++exited;
    }
    int entered = 0;
    int exited = 0;
};

class DirectorTest : public sftest::EngineTest {
protected:
    // The one shared director, which the fixture's scene and platform also work with.
    eng::Director* director = eng::Director::getInstance();
};

}  // namespace

TEST_F(DirectorTest, ReplaceTakesEffectAtTheNextFrame) {
    ProbeScene* next = ProbeScene::create();
    director->replaceScene(next);
    // The running scene must survive the call, since the code that asks for a switch is often
    // running inside that scene.
    EXPECT_EQ(director->getRunningScene(), scene);
    step();
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(next->entered, 1);
}

TEST_F(DirectorTest, FadeSwapsScenesAtItsMidpointAndHoldsInputUntilItEnds) {
    ProbeScene* next = ProbeScene::create();
    // The test's own reference keeps next valid for the checks whatever the director does with it;
    // the release at the end balances it.
    next->retain();
    director->replaceScene(next, 1.0f);
    // The fade lasts 1 s, so the swap is due at 0.5 s. The checks fall at 0.45 s, 0.55 s and 1.05
    // s: just before the swap, just after it, and after the end.
    platform.runFor(0.45f);
    EXPECT_EQ(director->getRunningScene(), scene);
    EXPECT_EQ(next->entered, 0);
    platform.runFor(0.1f);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_EQ(next->entered, 1);
    EXPECT_TRUE(director->isInTransition());
    // The new scene is already running here, yet it gets no input until the fade is over.
    EXPECT_FALSE(director->getEventDispatcher()->isEnabled());
    platform.runFor(0.5f);
    EXPECT_FALSE(director->isInTransition());
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    next->release();
}

TEST_F(DirectorTest, MainThreadQueueRunsQueuedWorkAtTheNextFrame) {
    std::thread worker([this] { director->runOnMainThread([this] { director->end(); }); });
    // After the join the work is certainly queued, so a false isEnding() proves that it wasn't run
    // on the worker thread.
    worker.join();
    EXPECT_FALSE(director->isEnding());
    step();
    EXPECT_TRUE(director->isEnding());
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    int updates = 0;
    // An interval of 0 means once per frame, which makes updates a count of the frames that ran.
    scene->schedule([&](float) { ++updates; }, 0, "u");
    director->stopAnimation();
    step();
    EXPECT_EQ(updates, 0);
    director->startAnimation();
    step();
    EXPECT_EQ(updates, 1);
}

// A frame is drawn only when what it would show differs from the last one: not for a node
// that draws nothing, nor while an action only waits.
TEST_F(DirectorTest, UnchangedScreenIsNotRedrawn) {
    step();
    unsigned long long drawn = director->getDrawnFrames();
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(director->getDrawnFrames(), drawn);
    eng::Node* empty = eng::Node::create();
    scene->addChild(empty);
    // Moving the node is a change, but it has no picture to show, so the screen stays the same.
    empty->setPosition(5, 5);
    step();
    EXPECT_EQ(director->getDrawnFrames(), drawn);
    auto* layer = eng::LayerColor::create(eng::Color4B(200, 0, 0, 255), 40, 40);
    scene->addChild(layer);
    step();
    EXPECT_EQ(director->getDrawnFrames(), drawn + 1);
    // Ten frames last about 0.17 s, well inside the 1 s delay, so the move doesn't begin while the
    // count is being checked.
    layer->runAction(eng::Sequence::create({eng::DelayTime::create(1), eng::MoveBy::create(0.1f, eng::Vec2(10, 0))}));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(director->getDrawnFrames(), drawn + 1);
    layer->setPosition(5, 5);
    step();
    // The new position costs one drawn frame; this second step shows that it isn't drawn again.
    step();
    EXPECT_EQ(director->getDrawnFrames(), drawn + 2);
}

TEST_F(DirectorTest, PressAndReleaseInOneFrameAreBothDelivered) {
    auto* listener = eng::EventListenerTouch::create();
    std::string phases;
    listener->onTouchBegan = [&](eng::Touch*) {
        phases += "b";
        return true;
    };
    listener->onTouchEnded = [&](eng::Touch*) { phases += "e"; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    // Both phases are queued before the frame starts. Handling only the latest state of the touch
    // would lose the press.
    platform.tap({3, 4});
    step();
    EXPECT_EQ(phases, "be");
}

// Idle means the next frame could change nothing, so the loop may sleep until an event.
// Each case sets up one reason to keep ticking; a settled frame after it is idle again
// unless the reason lasts.
TEST_F(DirectorTest, IdleOnlyWhenTheNextFrameCouldChangeNothing) {
    step();
    EXPECT_TRUE(director->isIdle());
    eng::Node* node = eng::Node::create();
    scene->addChild(node);
    step();
    // What is paused waits for nothing; in the background nothing ticks.
    node->runAction(eng::RepeatForever::create(eng::RotateBy::create(1, 90)));
    node->pause();
    EXPECT_TRUE(director->isIdle());
    node->resume();
    EXPECT_FALSE(director->isIdle());
    director->stopAnimation();
    EXPECT_TRUE(director->isIdle());
    director->startAnimation();
    // Clears the endless rotation and lets one frame pass, so that each case below starts from an
    // idle director.
    director->getActionManager()->removeAllActions();
    step();
    // lasts tells whether the reason outlives one frame. A 5 s action or timer does, while queued
    // input or a redraw is used up by the frame that handles it.
    struct Case {
        const char* what;
        std::function<void()> start;
        bool lasts;
    };
    // The scene switch has to stay last: the cases before it use scene and node, and both belong
    // to the stage that it replaces.
    const std::vector<Case> cases = {
        {"a running action", [&] { node->runAction(eng::DelayTime::create(5)); }, true},
        {"a timer", [&] { scene->scheduleOnce([](float) {}, 5, "t"); }, true},
        {"queued input",
         [&] {
             eng::InputEvent key;
             key.type = eng::InputEvent::Type::KEY_RELEASED;
             director->queueInput(key);
         },
         false},
        {"work from another thread", [&] { director->runOnMainThread([] {}); }, false},
        {"a frame to draw", [&] { director->setNeedsRedraw(); }, false},
        {"a frame asked for", [&] { director->keepTicking(); }, false},
        {"a scene to switch to", [&] { director->replaceScene(eng::Scene::create()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start();
        EXPECT_FALSE(director->isIdle());
        step();
        EXPECT_EQ(director->isIdle(), !c.lasts);
        director->getActionManager()->removeAllActions();
        // The running scene is looked up anew, because after the last case it is no longer the
        // fixture's scene.
        director->getRunningScene()->unscheduleAllCallbacks();
        step();
        EXPECT_TRUE(director->isIdle());
    }
}
