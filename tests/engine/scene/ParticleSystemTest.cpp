/*
 * Runs particle emitters through whole frames and checks how many particles live, when they die
 * and what they draw. Emitters come from plist fixtures or from a small config built in code; a
 * test adds one to the scene, advances time with step() or platform.runFor(), then reads the
 * counts. Tests that look at the drawing hand the director a recording renderer and compare its
 * quads with the live particles. The director keeps that renderer until TearDown() takes it away.
 */
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/NullRenderer.h"
#include "tests/support/EngineTest.h"

using eng::ParticleConfig;
using eng::ParticleSystem;
using eng::Vec2;

namespace {

const std::string kFixtures = std::string(SUGARFALL_FIXTURES) + "/particles/";

// Keeps the quads of the last frame.
class QuadRecorder : public eng::NullRenderer {
public:
    void beginFrame(const eng::Size& size) override {
        // The list must start empty at each frame, or its size would add up over frames and could
        // not be compared with getParticleCount().
        quads.clear();
        NullRenderer::beginFrame(size);
    }
    void drawQuad(const eng::Quad& quad, const eng::Texture* texture, eng::BlendMode blend) override {
        quads.push_back(quad);
        NullRenderer::drawQuad(quad, texture, blend);
    }
    std::vector<eng::Quad> quads;
};

class ParticleSystemTest : public sftest::EngineTest {
protected:
    void TearDown() override {
        // Takes away a recorder that a test installed while the engine still stands, so none is
        // left for the next test.
        eng::Director::getInstance()->setRenderer(nullptr);
        EngineTest::TearDown();
    }
    ParticleSystem* addBurst() {
        ParticleSystem* burst = ParticleSystem::create(kFixtures + "burst_gravity.plist");
        EXPECT_NE(burst, nullptr);
        // EXPECT_NE does not stop the test, so null is kept from the scene here and returned for
        // the caller to assert on.
        if (burst) scene->addChild(burst);
        return burst;
    }
};

// One particle a second that lives 10 s, no spread: its path is predictable.
ParticleConfig steadyConfig() {
    ParticleConfig config;
    // No rate is set: at most 10 particles over a life of 10 s give the one a second.
    config.maxParticles = 10;
    config.life = 10;
    config.startSize = 10;
    config.startColor = eng::Color4F(1, 0, 0, 1);
    config.endColor = config.startColor;
    return config;
}

// Corners 0 and 3 lie opposite each other, so their midpoint is the centre whatever the size.
Vec2 center(const eng::Quad& quad) { return (quad.position[0] + quad.position[3]) / 2; }

}  // namespace

TEST_F(ParticleSystemTest, BurstEmitsForItsDurationThenRemovesItselfWhenTheLastParticleDies) {
    ParticleSystem* burst = addBurst();
    ASSERT_NE(burst, nullptr);
    burst->setAutoRemoveOnFinish(true);
    // The loop condition and the checks below read the emitter after the scene has let go of it;
    // the matching release() must stay last.
    burst->retain();  // to look at it after it left
    size_t peak = 0;
    bool stoppedWithParticlesAlive = false;
    int frames = 0;
    // The limit of 60 ends the loop if the emitter never leaves. At 60 frames a second 0.7 s is
    // about 42 frames, hence the 43 give or take 2 below.
    for (; frames < 60 && burst->getParent(); ++frames) {
        step();
        peak = std::max(peak, burst->getParticleCount());
        // Collected with |= because the state holds only between the end of emission at 0.2 s and
        // the last death.
        stoppedWithParticlesAlive |= !burst->isActive() && burst->getParticleCount() > 0;
    }
    // 80 a second for 0.2 s; none dies before 0.5 s; the last one dies at about 0.7 s.
    EXPECT_NEAR(static_cast<double>(peak), 16, 1);
    EXPECT_TRUE(stoppedWithParticlesAlive);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_NEAR(frames, 43, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    burst->release();
}

TEST_F(ParticleSystemTest, EndlessEmitterIsCappedAndStaysUntilStoppedAndDrained) {
    ParticleSystem* ring = ParticleSystem::create(kFixtures + "ring_radius.plist");
    ASSERT_NE(ring, nullptr);
    scene->addChild(ring);
    // Four times the longest life, so births and deaths have settled and the count sits near the
    // cap of 30.
    platform.runFor(5);
    EXPECT_TRUE(ring->isActive());
    EXPECT_GT(ring->getParticleCount(), 20u);
    EXPECT_LE(ring->getParticleCount(), 30u);
    ring->stopSystem();
    platform.runFor(1.3f);  // the longest life is 1.25 s
    EXPECT_TRUE(ring->isFinished());
    // Without auto-removal a finished emitter stays, and can start again.
    EXPECT_EQ(ring->getParent(), scene);
    ring->resetSystem();
    platform.runFor(0.5f);
    EXPECT_TRUE(ring->isActive());
    EXPECT_GT(ring->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, LiveParticlesKeepTheScreenDrawingAndEachIsOneQuad) {
    // The director owns the renderer; this plain pointer only reads it and stays good until
    // TearDown() replaces it.
    auto* renderer = new QuadRecorder();
    eng::Director::getInstance()->setRenderer(std::unique_ptr<eng::Renderer>(renderer));
    ParticleSystem* burst = addBurst();
    ASSERT_NE(burst, nullptr);
    auto* director = eng::Director::getInstance();
    // 30 frames are 0.5 s, which ends before the last particle dies, so each frame has a reason to
    // be drawn.
    for (int frame = 0; frame < 30; ++frame) {
        unsigned long long drawn = director->getDrawnFrames();
        step();
        EXPECT_EQ(director->getDrawnFrames(), drawn + 1) << "frame " << frame;
        EXPECT_EQ(renderer->quads.size(), burst->getParticleCount());
    }
    platform.runFor(1);
    ASSERT_TRUE(burst->isFinished());
    // The finished emitter is still in the scene, yet with no live particle it must not ask for
    // another frame.
    unsigned long long drawn = director->getDrawnFrames();
    platform.runFor(0.5f);
    EXPECT_EQ(director->getDrawnFrames(), drawn);
}

TEST_F(ParticleSystemTest, ParticlesStayWhereEmittedAndFollowTheEmittersScale) {
    auto* renderer = new QuadRecorder();
    eng::Director::getInstance()->setRenderer(std::unique_ptr<eng::Renderer>(renderer));
    ParticleSystem* system = ParticleSystem::createWithConfig(steadyConfig(), nullptr);
    ASSERT_NE(system, nullptr);
    system->setPosition(100, 200);
    scene->addChild(system);
    // The first particle comes at about 1 s and the second at about 2 s, so exactly one is alive
    // here.
    platform.runFor(1.05f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    // Moved only after the birth: the particle has to stay at (100, 200), while the new scale
    // still doubles its size.
    system->setPosition(300, 50);
    system->setScale(2);
    step();
    ASSERT_EQ(renderer->quads.size(), 1u);
    const eng::Quad& quad = renderer->quads[0];
    EXPECT_NEAR(center(quad).x, 100, 1e-3);
    EXPECT_NEAR(center(quad).y, 200, 1e-3);
    EXPECT_NEAR(quad.position[1].x - quad.position[0].x, 20, 1e-3);  // size 10 at scale 2
    EXPECT_EQ(quad.color[0], eng::Color4B(255, 0, 0, 255));
}

TEST_F(ParticleSystemTest, EffectsNeverAdvanceTheGamesRandomStream) {
    srand48(20240305);
    std::vector<long> expected = {lrand48(), lrand48(), lrand48()};
    // Seeding again rewinds the stream, so the same three numbers must follow unless an effect
    // draws from it in between. A braced list evaluates its calls from left to right, which fixes
    // their order.
    srand48(20240305);
    ParticleSystem* burst = addBurst();
    ASSERT_NE(burst, nullptr);
    ParticleSystem* ring = ParticleSystem::create(kFixtures + "ring_radius.plist");
    scene->addChild(ring);
    platform.runFor(0.5f);
    // Without live particles the comparison below would pass without having tested an effect.
    ASSERT_GT(burst->getParticleCount() + ring->getParticleCount(), 0u);
    EXPECT_EQ((std::vector<long>{lrand48(), lrand48(), lrand48()}), expected);
}
