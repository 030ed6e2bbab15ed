// One headless frame (timers, actions, draw on the null renderer, pool drain) of a scene
// where 2000 nodes each run a repeating sequence of moves and fades.
#include <benchmark/benchmark.h>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/scene/Scene.h"

namespace {

// Builds a scene of nodes that each run an endless 1.5 s loop (0.5 + 0.25 + 0.5 + 0.25), then
// times platform steps alone. The two moves of a loop cancel out, so nodes return to their start
// instead of drifting during a long run. The index sets the sideways step, from -3 to 3.
eng::Action* busyLoop(int i) {
    float dx = static_cast<float>(i % 7) - 3;
    auto* moveOut = eng::MoveBy::create(0.5f, eng::Vec2(dx, 4));
    auto* moveBack = eng::MoveBy::create(0.5f, eng::Vec2(-dx, -4));
    auto* fadeOut = eng::FadeTo::create(0.25f, 80);
    auto* fadeIn = eng::FadeTo::create(0.25f, 255);
    return eng::RepeatForever::create(eng::Sequence::create({moveOut, fadeOut, moveBack, fadeIn}));
}

void BM_Frame2000MovingNodes(benchmark::State& state) {
    eng::Director::reset();
    eng::HeadlessPlatform platform;
    eng::Scene* scene = eng::Scene::create();
    eng::Director::getInstance()->runWithScene(scene);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(eng::Size(64, 64));
        // Forty nodes to a row: node 45 lands at (80, 20).
        node->setPosition(static_cast<float>(i % 40) * 16, static_cast<float>(i / 40) * 20);
        scene->addChild(node);
        node->runAction(busyLoop(i));
    }
    // One step outside the timed loop keeps first-frame work out of the figures.
    platform.step();
    for (auto _ : state) platform.step();
    state.counters["nodes"] = count;
    // Reset while the platform still exists; it is destroyed as the function returns.
    eng::Director::reset();
}

}  // namespace

BENCHMARK(BM_Frame2000MovingNodes)->Arg(2000)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
