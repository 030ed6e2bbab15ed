// GL frame time through SDL's offscreen driver on Mesa's software rasteriser, in the game's
// view set-up (640 x 1136 design units over a 480 x 852 frame): 2000 sprites of one 64 x 64
// picture (one batch), and 300 sprites under 5 endless additive particle emitters. Each
// measured frame is forced to draw and waits for the GPU (glFinish), so the time is the
// whole frame: update, submission and rasterising. Counters: the median of the 300 frames
// in milliseconds, the draw calls and quads of the last frame.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kFrames = 300;

class BenchApp : public eng::Application {
public:
    bool applicationDidFinishLaunching() override {
        eng::Director* director = eng::Director::getInstance();
        eng::GLView* view = eng::Platform::current()->createView("Sugarfall");
        director->setOpenGLView(view);
        view->setFrameZoomFactor(0.75f);
        view->setDesignResolutionSize(640, 1136, eng::ResolutionPolicy::EXACT_FIT);
        scene = eng::Scene::create();
        director->runWithScene(scene);
        return true;
    }
    eng::Scene* scene = nullptr;
};

// A round candy-like picture with soft edges, made in code so the benchmark needs no files.
eng::Texture* makeDisc(int size, const std::string& key) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
    const float r = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            p[0] = 230;
            p[1] = static_cast<uint8_t>(60 + x * 2);
            p[2] = static_cast<uint8_t>(80 + y * 2);
            p[3] = static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255);
        }
    return eng::Texture::createWithPixels(size, size, std::move(rgba), key);
}

void addSprites(eng::Scene* scene, int count) {
    eng::Texture* disc = makeDisc(64, "bench:disc");
    for (int i = 0; i < count; ++i) {
        eng::Sprite* sprite = eng::Sprite::createWithTexture(disc);
        sprite->setPosition(static_cast<float>(32 + (i * 37) % 576), static_cast<float>(32 + (i * 53) % 1072));
        sprite->setRotation(static_cast<float>(i % 90));
        scene->addChild(sprite);
    }
}

eng::ParticleConfig fountain(int index) {
    eng::ParticleConfig config;
    config.maxParticles = 150;
    config.life = 1.2f;
    config.lifeVariance = 0.3f;
    config.angle = 90;
    config.angleVariance = 30;
    config.speed = 220;
    config.speedVariance = 40;
    config.gravity = eng::Vec2(0, -150);
    config.positionVariance = eng::Vec2(10, 4);
    config.startColor = eng::Color4F(1, 0.6f + 0.08f * static_cast<float>(index), 0.2f, 1);
    config.endColor = eng::Color4F(1, 0.1f, 0.4f, 0);
    config.startSize = 32;
    config.startSizeVariance = 8;
    config.endSize = 8;
    config.blendSource = 770;
    config.blendDestination = 1;
    return config;
}

void addEmitters(eng::Scene* scene, int count) {
    eng::Texture* spark = makeDisc(32, "bench:spark");
    for (int i = 0; i < count; ++i) {
        eng::ParticleSystem* emitter = eng::ParticleSystem::createWithConfig(fountain(i), spark);
        emitter->setPosition(static_cast<float>(80 + i * 120), 300);
        scene->addChild(emitter);
    }
}

// Runs `warmUp` frames, then times kFrames forced frames.
void timeFrames(benchmark::State& state, eng::SdlPlatform& platform, int warmUp) {
    eng::Director* director = eng::Director::getInstance();
    auto* gl = dynamic_cast<eng::GLRenderer*>(&director->getRenderer());
    if (!gl) {
        state.SkipWithError("no GL renderer");
        return;
    }
    for (int i = 0; i < warmUp; ++i) platform.step();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director->setNeedsRedraw();
        platform.step();
        gl->finish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        frames.push_back(took.count());
    }
    std::nth_element(frames.begin(), frames.begin() + static_cast<long>(frames.size() / 2), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["draw_calls"] = gl->lastDrawCalls();
    state.counters["quads"] = gl->lastQuadCount();
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

template <typename Fill>
void runScene(benchmark::State& state, Fill fill, int warmUp) {
    // The figure is defined for the software rasteriser without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Director::reset();
    {
        eng::SdlPlatform platform;
        BenchApp app;
        if (!platform.isReady() || !platform.launch(app)) {
            state.SkipWithError("no GL context");
            return;
        }
        fill(app.scene);
        timeFrames(state, platform, warmUp);
        eng::Director::reset();
    }
}

void BM_GL2000Sprites(benchmark::State& state) {
    runScene(state, [](eng::Scene* scene) { addSprites(scene, 2000); }, 5);
}

void BM_GL300SpritesAnd5Emitters(benchmark::State& state) {
    // Two seconds first, so the emitters are full.
    runScene(state, [](eng::Scene* scene) {
        addSprites(scene, 300);
        addEmitters(scene, 5);
    }, 120);
}

}  // namespace

BENCHMARK(BM_GL2000Sprites)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GL300SpritesAnd5Emitters)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
