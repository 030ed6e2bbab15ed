#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/ParticleSystem.h"
#include "tests/game/assets/AssetTest.h"

namespace {

class EffectAssetsTest : public sftest::AssetTest {};

struct Effect {
    const char* path;
    bool flies;  // travels across the screen while it emits
};

// Every particle file of the board, the items and the skills.
const Effect kEffects[] = {
    {"effect/Red.plist", false},           {"effect/Yellow.plist", false},
    {"effect/Purple.plist", false},        {"effect/Blue.plist", false},
    {"effect/Green.plist", false},         {"effect/Orange.plist", false},
    {"effect/single_explode.plist", false}, {"effect/4around_effect.plist", false},
    {"effect/5effect_explode.plist", false}, {"effect/bouns.plist", true},
    {"effect/5effect_1.plist", true},      {"effect/5effect_2.plist", true},
    {"effect/person_skill_1_1.plist", true}, {"effect/person_skill_1_2.plist", true},
};

bool finiteConfig(const eng::ParticleConfig& c) {
    const float values[] = {c.duration, c.life,      c.lifeVariance, c.angle,       c.speed,   c.speedVariance,
                            c.startSize, c.endSize,  c.gravity.x,    c.gravity.y,   c.startRadius, c.endRadius,
                            c.radialAccel, c.rotatePerSecond, c.startColor.r, c.endColor.a};
    for (float v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// Each file loads with its texture, emits for a limited time (bursts well under a second,
// the flying ones long enough to cross the screen) and then dies out on its own.
TEST_F(EffectAssetsTest, EveryParticleFileLoadsAndEnds) {
    for (const Effect& effect : kEffects) {
        eng::ParticleSystem* system = eng::ParticleSystem::create(effect.path);
        ASSERT_NE(system, nullptr) << effect.path;
        const eng::ParticleConfig& config = system->getConfig();
        EXPECT_NE(system->getTexture(), nullptr) << effect.path;
        EXPECT_TRUE(finiteConfig(config)) << effect.path;
        EXPECT_GT(config.duration, 0.0f) << effect.path << " must not emit until stopped";
        if (effect.flies) EXPECT_GE(config.duration, 0.8f) << effect.path;
        else EXPECT_LE(config.duration + config.life + config.lifeVariance, 1.0f) << effect.path;

        scene->addChild(system);
        size_t most = 0;
        int frames = 0;
        for (; frames < 600 && !system->isFinished(); ++frames) {
            step();
            most = std::max(most, system->getParticleCount());
        }
        EXPECT_TRUE(system->isFinished()) << effect.path;
        EXPECT_LE(frames / 60.0f, config.duration + config.life + config.lifeVariance + 0.1f) << effect.path;
        EXPECT_GT(most, 0u) << effect.path;
        system->removeFromParent();
    }
    EXPECT_TRUE(logLines.empty()) << logText();
}
