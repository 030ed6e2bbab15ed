#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng {

class JsonValue;

// The settings of one particle emitter, read from a particle file's dictionary (the
// Particle Designer keys; docs/particles.md lists them with their defaults). Angles are
// degrees counter-clockwise from +x (the emission direction); spins are degrees,
// clockwise positive like node rotation; colours are 0..1; sizes are design units.
// A "variance" v spreads its value uniformly over [value - v, value + v].
struct ParticleConfig {
    enum class Mode { GRAVITY, RADIUS };
    static constexpr int kMaxParticles = 20000;

    Mode mode = Mode::GRAVITY;
    float duration = -1;  // seconds; -1 emits until stopped
    int maxParticles = 0;
    float life = 0;
    float lifeVariance = 0;
    float angle = 0;
    float angleVariance = 0;
    Vec2 sourcePosition;
    Vec2 positionVariance;

    Color4F startColor;
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F endColor;
    Color4F endColorVariance{0, 0, 0, 0};
    float startSize = 0;
    float startSizeVariance = 0;
    float endSize = -1;  // -1 keeps the start size
    float endSizeVariance = 0;
    float startSpin = 0;
    float startSpinVariance = 0;
    float endSpin = 0;
    float endSpinVariance = 0;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0;
    float speedVariance = 0;
    float radialAccel = 0;
    float radialAccelVariance = 0;
    float tangentialAccel = 0;
    float tangentialAccelVariance = 0;

    // Radius mode: particles circle the emitter, going from the start radius to the end one.
    float startRadius = 0;
    float startRadiusVariance = 0;
    float endRadius = 0;
    float endRadiusVariance = 0;
    float rotatePerSecond = 0;
    float rotatePerSecondVariance = 0;

    // GL blend factors as stored in the file (770 = source alpha, 771 = one minus it, 1 = one).
    int blendSource = 770;
    int blendDestination = 771;
    std::string textureFileName;
    bool hasEmbeddedTexture = false;

    // Particles per second: enough to keep maxParticles alive for one average life.
    float emissionRate() const;
    BlendMode blendMode() const;

    // False with `error` naming the key when the dictionary cannot describe an emitter.
    static bool fromDictionary(const JsonValue& dictionary, ParticleConfig& out, std::string& error);
};

}  // namespace eng
