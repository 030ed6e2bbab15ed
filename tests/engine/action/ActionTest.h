#pragma once

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "tests/support/EngineTest.h"

namespace sftest {

// Actions on nodes of a running scene, driven by whole frames (so the autorelease pool
// drains after each step, as in the game). Every test must leave no object behind.
class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        eng::Director::reset();
        _baseline = eng::Ref::liveCount();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        EXPECT_EQ(eng::Ref::liveCount(), _baseline) << "objects leaked";
    }

    eng::Node* addNode(eng::Vec2 position = {10, 20}) {
        eng::Node* node = eng::Node::create();
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    // A callback that appends `name` to `log`.
    static eng::CallFunc* note(std::string& log, const char* name) {
        return eng::CallFunc::create([&log, name] { log += name; });
    }

private:
    long _baseline = 0;
};

}  // namespace sftest
