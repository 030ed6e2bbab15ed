#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "tests/engine/action/ActionTest.h"

using namespace eng;

namespace {

class RemoveSelfTest : public sftest::ActionTest {};

struct RemovalCase {
    const char* name;
    // Builds an action that removes the node with `remove` and then would log "after".
    std::function<Action*(FiniteTimeAction* remove, std::string& log)> make;
};

std::vector<RemovalCase> removalCases() {
    auto after = [](std::string& log) { return CallFunc::create([&log] { log += "after"; }); };
    return {
        {"sequence", [=](FiniteTimeAction* r, std::string& log) {
             return Sequence::create(MoveBy::create(0.1f, {5, 0}), r, MoveBy::create(0.1f, {5, 0}), after(log));
         }},
        {"spawn in a sequence", [=](FiniteTimeAction* r, std::string& log) {
             auto* removing = Sequence::create(DelayTime::create(0.1f), r, MoveBy::create(0.1f, {5, 0}), after(log));
             return Sequence::create(Spawn::create(removing, MoveBy::create(1, {5, 0})), after(log));
         }},
        {"repeat", [=](FiniteTimeAction* r, std::string& log) {
             return Repeat::create(Sequence::create(DelayTime::create(0.1f), r, after(log)), 3);
         }},
        {"repeat forever at speed", [=](FiniteTimeAction* r, std::string& log) {
             return Speed::create(RepeatForever::create(Sequence::create(DelayTime::create(0.1f), r, after(log))), 2);
         }},
        {"ease", [=](FiniteTimeAction* r, std::string& log) {
             return EaseSineOut::create(Sequence::create(MoveBy::create(0.5f, {5, 0}), r, after(log)));
         }},
    };
}

}  // namespace

// The removed node and its actions stay valid to the end of the frame and are freed by
// the frame's pool drain; nothing after the removal runs. ASan checks that nothing
// touches freed memory.
TEST_F(RemoveSelfTest, NodeRemovedMidActionIsFreedAfterTheFrame) {
    for (const RemovalCase& c : removalCases()) {
        for (bool byCallback : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byCallback ? " by callback" : " by RemoveSelf"));
            AutoreleasePool::current().clear();
            long before = Ref::liveCount();
            std::string log;
            Node* node = addNode();
            FiniteTimeAction* remove = byCallback ? static_cast<FiniteTimeAction*>(
                                                        CallFunc::create([node] { node->removeFromParent(); }))
                                                  : RemoveSelf::create();
            node->runAction(c.make(remove, log));
            node->runAction(MoveBy::create(5, {0, 1}));  // a second action of the node stops too
            step(2);
            EXPECT_EQ(log, "");
            EXPECT_EQ(scene->getChildrenCount(), 0u);
            EXPECT_EQ(Ref::liveCount(), before);
        }
    }
}

TEST_F(RemoveSelfTest, NodeStaysValidUntilThePoolDrains) {
    Node* node = addNode();
    node->runAction(Sequence::create(RemoveSelf::create()));
    long before = Ref::liveCount();
    Director::getInstance()->getActionManager()->update(0.1f);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(Ref::liveCount(), before);  // node and actions still alive within the frame
    AutoreleasePool::current().clear();
    EXPECT_EQ(Ref::liveCount(), before - 3);  // node, sequence, RemoveSelf
}

TEST_F(RemoveSelfTest, NodeWithoutParentIsLeftAlone) {
    Node* node = Node::create();
    node->retain();
    node->onEnter();
    std::string log;
    node->runAction(Sequence::create(RemoveSelf::create(), note(log, "on")));
    step(0);
    EXPECT_EQ(log, "on");
    node->onExit();
    node->release();
}
