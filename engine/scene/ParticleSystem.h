#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleConfig.h"

namespace eng {

class Texture;

// A particle emitter node, from a particle file (an XML plist with the Particle Designer
// keys, docs/particles.md) or from a config made in code.
//
// The emitter starts emitting when it is created and emits for getDuration() seconds (or
// until stopSystem() when that is -1); the particles already out live their life. It is
// finished when it no longer emits and its last particle died; with auto-removal it then
// removes itself from its parent. Particles move free of the emitter: once emitted they
// stay where the emitter's position put them, while the emitter's scale and rotation
// still apply to their offsets and sizes. Randomness comes from the engine's own
// generator (Random::shared()), never from the game's lrand48 stream.
//
// The picture is textureFileName, looked up next to the particle file first and then
// through the FileReader; without one, particles are plain coloured squares.
class ParticleSystem : public Node {
public:
    // Null, and one log line naming the file and the problem, when the file is missing or
    // malformed.
    static ParticleSystem* create(const std::string& path);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
    bool initWithFile(const std::string& path);
    bool initWithConfig(const ParticleConfig& config, Texture* texture);

    const ParticleConfig& getConfig() const { return _config; }
    float getDuration() const { return _config.duration; }
    size_t getParticleCount() const { return _particles.size(); }
    bool isActive() const { return _active; }
    // Emitting and no particle alive, whatever the auto-removal.
    bool isFinished() const { return !_active && _particles.empty(); }
    void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    Texture* getTexture() const { return _texture; }
    BlendMode getBlendMode() const { return _blend; }
    void setBlendMode(BlendMode mode) { _blend = mode; }

    // Stops emitting; the particles already out live on.
    void stopSystem();
    // Removes every particle and emits again from the start of the duration.
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 position;  // offset from the emission point, in the emitter's space
        Vec2 origin;    // the emitter's world position when it was emitted
        Color4F color;
        Color4F deltaColor;
        float size = 0;
        float deltaSize = 0;
        float rotation = 0;
        float deltaRotation = 0;
        float life = 0;
        Vec2 velocity;             // gravity mode
        float radialAccel = 0;     // gravity mode
        float tangentialAccel = 0; // gravity mode
        float angle = 0;           // radius mode, radians
        float angleSpeed = 0;      // radius mode, radians per second
        float radius = 0;          // radius mode
        float deltaRadius = 0;     // radius mode
        Vec2 center;               // radius mode: the circle's centre offset
    };

    void emit(float dt);
    void addParticle(const Vec2& origin);
    void initLook(Particle& particle);
    void initMotion(Particle& particle);
    void advance(Particle& particle, float dt) const;
    void finish();
    void appendQuad(Renderer& renderer, const AffineTransform& nodeToWorld, const Particle& particle) const;

    ParticleConfig _config;
    std::vector<Particle> _particles;
    Texture* _texture = nullptr;
    BlendMode _blend = BlendMode::ALPHA;
    float _elapsed = 0;
    float _emitCounter = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
};

}  // namespace eng
