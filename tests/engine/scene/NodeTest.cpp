/*
 * Checks the scene graph node: coordinate conversion, bounding boxes, child order and lookup,
 * enter and exit, cascading colour and removal. The tests build small trees, many of them under
 * the running scene that the fixture supplies, and compare what the nodes report. Those about
 * lifetime advance frames with step() and read the count of live engine objects before and after,
 * so a leaked node or action shows as a difference.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/support/EngineTest.h"

using eng::Node;
using eng::Vec2;

namespace {

class NodeTest : public sftest::EngineTest {};

Node* makeNode(Vec2 position, eng::Size size, Vec2 anchor) {
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

// Compares within 0.001 because turning and scaling in floats leaves rounding errors that an exact
// comparison could reject.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// Starts a delayed call on itself, one on a child and a timer, then fails as a node whose
// layout is missing does, after the work it cannot take back.
class FailingNode : public Node {
public:
    // The counter is shared by three callbacks through a raw pointer, so it must outlive the
    // frames in which they could fire.
    static FailingNode* create(int* fired) { return eng::createWith(&FailingNode::initFailing, fired); }

    bool initFailing(int* fired) {
        Node* child = Node::create();
        addChild(child);
        // Makes a new CallFunc at each call, so the two sequences below don't share one action
        // object.
        auto later = [fired] { return eng::CallFunc::create([fired] { ++*fired; }); };
        runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), later()));
        child->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), later()));
        schedule([fired](float) { ++*fired; }, 0, "tick");
        return false;
    }
};

}  // namespace

TEST_F(NodeTest, ConvertsThroughRotatedAndScaledAncestors) {
    // Parent: 100x100, anchored at its middle at (200, 300), scaled 2 and turned 90 degrees
    // clockwise. Child: anchored bottom-left at (10, 0) inside it.
    Node* parent = makeNode({200, 300}, {100, 100}, {0.5f, 0.5f});
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = makeNode({10, 0}, {20, 20}, {0, 0});
    parent->addChild(child);
    scene->addChild(parent);

    // The parent's point (60, 50) is 10 right of its centre: x2 and turned clockwise it
    // lands 20 below the centre.
    expectNear(parent->convertToWorldSpace({60, 50}), {200, 280});
    // The child's origin is the parent's (10, 0): 40 left, 50 down from centre, then x2
    // and clockwise: (-100, 80) from the centre.
    expectNear(child->convertToWorldSpace({0, 0}), {100, 380});
    expectNear(child->convertToNodeSpace({100, 380}), {0, 0});
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace({7, -3})), {7, -3});
    expectNear(parent->convertToWorldSpaceAR({0, 0}), {200, 300});
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    Node* node = makeNode({100, 100}, {40, 20}, {0.5f, 0.5f});
    eng::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 80, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 110, 1e-3f);
    node->setRotation(90);
    box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-3f);
    EXPECT_NEAR(box.size.height, 40, 1e-3f);
}

TEST_F(NodeTest, ChildrenSortByZThenInsertion) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, -1);
    scene->addChild(c, 1);
    scene->addChild(d, 0);
    // Depths are a 1, b -1, c 1, d 0; a and c tie, and a comes first because it was added first.
    std::vector<Node*> expected{b, d, a, c};
    EXPECT_EQ(scene->getChildren(), expected);
    // Changing the depth of a node already added must reorder the children too: a moves past c.
    a->setLocalZOrder(2);
    expected = {b, d, c, a};
    EXPECT_EQ(scene->getChildren(), expected);
}

TEST_F(NodeTest, LookupAndRemovalByNameAndTag) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a, 0, "alpha");
    scene->addChild(b, 0, 42);
    EXPECT_EQ(scene->getChildByName("alpha"), a);
    EXPECT_EQ(scene->getChildByTag(42), b);
    EXPECT_EQ(scene->getChildByName("missing"), nullptr);
    scene->removeChildByTag(42);
    scene->removeChildByName("alpha");
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    // This reference keeps the parent, and the child it holds, alive for the check after the
    // removal; the release below balances it.
    parent->retain();
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(child->isRunning());
    parent->release();
}

// A child that, leaving, adds a sibling at a lower depth (so the children are sorted
// anew): the child that leaves is the one taken out, and the sibling stays.
TEST_F(NodeTest, ChildWhoseExitAddsASiblingIsTheOneRemoved) {
    struct Leaver : Node {
        void onExit() override {
            Node::onExit();
            Node* sibling = Node::create();
            sibling->setName("added");
            getParent()->addChild(sibling, -1);
            // Asking for the children here forces the sort while the removal is under way. The
            // leaver moves from index 1 to index 2, behind "added" and "first", so a removal by an
            // index taken beforehand would drop "first" instead.
            getParent()->getChildren();
        }
    };
    Node* parent = Node::create();
    scene->addChild(parent);
    parent->addChild(Node::create(), 0, "first");
    auto* leaver = new Leaver();
    leaver->autorelease();
    parent->addChild(leaver, 1, "leaver");
    parent->addChild(Node::create(), 2, "last");
    leaver->removeFromParent();
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"added", "first", "last"}));
}

TEST_F(NodeTest, CascadingOpacityAndColourReachOnlyOptedInChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // The switch sits on the parent and takes effect at once, without the opacity being set again.
    // Displayed values multiply: 255 * 128 / 255 = 128, and below 128 * 128 / 255 = 64.25, shown
    // as 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setCascadeColorEnabled(true);
    parent->setColor(eng::Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedColor(), eng::Color3B(255, 0, 0));
}

TEST_F(NodeTest, RemovedNodeWithTimersIsFreedAtFrameEndWithoutFiring) {
    long before = eng::Ref::liveCount();
    Node* node = Node::create();
    scene->addChild(node);
    int fired = 0;
    node->schedule([&](float) { ++fired; }, 0, "tick");
    step();
    EXPECT_EQ(fired, 1);
    node->removeFromParent();
    // The timer must already be silent in this step, and the same step has to drop the last
    // references, or the count below stays above its start.
    step();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(eng::Ref::liveCount(), before);
}

TEST_F(NodeTest, ANodeWhoseInitFailsLeavesNothingRunningAndIsFreed) {
    long before = eng::Ref::liveCount();
    int fired = 0;
    EXPECT_EQ(FailingNode::create(&fired), nullptr);
    // A step is a sixtieth of a second, so 30 of them run far past the 0.1 second delays.
    for (int frame = 0; frame < 30; ++frame) step();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(eng::Ref::liveCount(), before);
}
