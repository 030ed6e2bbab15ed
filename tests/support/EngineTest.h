#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

namespace sftest {

// A fresh Director with an empty running scene on the headless platform; torn down after
// each test so that no timer, action or listener leaks into the next one.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        eng::Director::reset();
        scene = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { eng::Director::reset(); }

    void step(float dt = 1.0f / 60) { platform.step(dt); }

    eng::HeadlessPlatform platform;
    eng::Scene* scene = nullptr;
};

}  // namespace sftest
