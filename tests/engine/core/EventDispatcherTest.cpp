/*
 * Touch and key events are queued on the simulated platform and delivered when a frame runs.
 * Listeners write what they hear into one shared log, so a single string shows who was reached, in
 * which order and with which phases. That order follows the scene graph, front to back, and a
 * listener that claims the start of a touch is the one that gets the rest of it.
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "tests/support/EngineTest.h"

namespace {

// Appends "<name><phase>" to a shared log for every phase a listener hears.
class EventDispatcherTest : public sftest::EngineTest {
protected:
    // claims is what the listener answers when a touch begins, and swallows decides whether a
    // claimed touch stops there. The lambdas copy name and claims because they run long after this
    // call has returned.
    eng::EventListenerTouch* listen(eng::Node* node, const std::string& name, bool claims, bool swallows) {
        auto* listener = eng::EventListenerTouch::create();
        listener->setSwallowTouches(swallows);
        listener->onTouchBegan = [this, name, claims](eng::Touch*) {
            log += name + "b ";
            return claims;
        };
        listener->onTouchMoved = [this, name](eng::Touch*) { log += name + "m "; };
        listener->onTouchEnded = [this, name](eng::Touch*) { log += name + "e "; };
        listener->onTouchCancelled = [this, name](eng::Touch*) { log += name + "c "; };
        eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    eng::Node* add(eng::Node* parent, int z) {
        eng::Node* node = eng::Node::create();
        parent->addChild(node, z);
        return node;
    }
    std::string log;
};

}  // namespace

TEST_F(EventDispatcherTest, FrontMostNodeHearsFirstAndSwallowingStopsTheRest) {
    eng::Node* back = add(scene, 0);
    eng::Node* front = add(scene, 1);
    eng::Node* frontChild = add(back, 5);  // inside the back node: still behind `front`
    listen(back, "B", true, false);
    listen(frontChild, "C", true, false);
    // The listeners are added in the order B, C, F, which differs from both expected orders, so
    // the log can't be right by registration order alone.
    listen(front, "F", true, true);
    platform.tap({10, 10});
    step();
    EXPECT_EQ(log, "Fb Fe ");

    log.clear();
    // A hidden node hears nothing and so no longer blocks the others. The child C comes before its
    // parent B, and each phase goes to both listeners before the next phase starts.
    front->setVisible(false);
    platform.tap({10, 10});
    step();
    EXPECT_EQ(log, "Cb Bb Ce Be ");
}

TEST_F(EventDispatcherTest, OnlyClaimingListenersGetLaterPhases) {
    // A is in front and hears the start, but declines it. It gets no move or end, and B behind it
    // still gets its turn.
    listen(add(scene, 1), "A", false, false);
    listen(add(scene, 0), "B", true, false);
    platform.touchBegan({1, 1});
    platform.touchMoved({2, 2});
    platform.touchEnded({2, 2});
    step();
    EXPECT_EQ(log, "Ab Bb Bm Be ");
}

TEST_F(EventDispatcherTest, ListenersOfNodesOutsideTheSceneHearNothing) {
    // This node never joins the scene, so even a listener that claims and swallows is left out.
    eng::Node* loose = eng::Node::create();
    listen(loose, "L", true, true);
    platform.tap({1, 1});
    step();
    EXPECT_EQ(log, "");
}

TEST_F(EventDispatcherTest, NodeDestroyedMidTouchGetsNoFurtherPhases) {
    eng::Node* node = add(scene, 0);
    listen(node, "N", true, true);
    platform.touchBegan({1, 1});
    // The start has to be delivered before the node goes; otherwise the test would only show that
    // a removed node hears nothing at all.
    step();
    node->removeFromParent();
    platform.touchEnded({1, 1});
    step();
    EXPECT_EQ(log, "Nb ");
}

TEST_F(EventDispatcherTest, BackKeyReachesKeyListeners) {
    auto* keys = eng::EventListenerKeyboard::create();
    eng::KeyCode released = eng::KeyCode::KEY_NONE;
    keys->onKeyReleased = [&](eng::KeyCode code) { released = code; };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    platform.keyPressed(eng::KeyCode::KEY_BACK);
    platform.keyReleased(eng::KeyCode::KEY_BACK);
    step();
    EXPECT_EQ(released, eng::KeyCode::KEY_BACK);
    // The numeric value is fixed as well, so inserting a key code before this one fails here.
    EXPECT_EQ(static_cast<int>(eng::KeyCode::KEY_BACK), 6);
}
