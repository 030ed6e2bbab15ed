/*
 * Runs a particle emitter from its config. update() first ages and moves the live particles, then
 * emits new ones, and draw() turns each particle into one quad. Start values and rates of change
 * per second are rolled once when a particle is born, so later frames only add rate times dt.
 * Emission depends on three shared fields: whether the emitter is active, the time elapsed, and
 * the emission time not yet spent on a particle. Once it is inactive and empty, finish() may take
 * it out of its parent.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/FileReader.h"
#include "engine/io/JsonValue.h"
#include "engine/io/PlistReader.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Each channel gets its own random draw, then is clamped: base 0.9 with variance 0.2 and a draw of
// 1 gives 1.1, stored as 1.
Color4F spread(const Color4F& base, const Color4F& variance, Random& random) {
    return Color4F(clamp01(base.r + variance.r * random.nextSigned()), clamp01(base.g + variance.g * random.nextSigned()),
                   clamp01(base.b + variance.b * random.nextSigned()), clamp01(base.a + variance.a * random.nextSigned()));
}

// Needs a life above zero, which addParticle() ensures before calling initLook().
Color4F perSecond(const Color4F& from, const Color4F& to, float life) {
    return Color4F((to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life);
}

// Clamping first keeps the product within 0 to tint, so it fits a byte. 0.5 with a tint of 255 is
// 127.5 and rounds to 128.
uint8_t channel(float value, uint8_t tint) { return static_cast<uint8_t>(std::lround(clamp01(value) * tint)); }

// The error_code overload reports failure without throwing, so a missing or unreadable path simply
// counts as no file.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A null result does not fail the emitter: initWithConfig() accepts it. `path` is used only for
// the log line.
Texture* loadTexture(const ParticleConfig& config, const std::string& fullPath, const std::string& path) {
    if (config.textureFileName.empty()) {
        if (config.hasEmbeddedTexture) {
            log("particle file '%s': embedded textureImageData is not supported, particles are drawn untextured",
                path.c_str());
        }
        return nullptr;
    }
    std::string beside = std::filesystem::path(fullPath).parent_path().string() + "/" + config.textureFileName;
    // A picture beside the particle file wins over one of the same name that the cache would find
    // by its bare name.
    if (isRegularFile(beside)) return TextureCache::getInstance()->addImage(beside);
    return TextureCache::getInstance()->addImage(config.textureFileName);
}

// Also hands back the full path, which loadTexture() needs to look beside the particle file. Each
// failure logs one line under the path the caller gave.
bool readConfig(const std::string& path, std::string& fullPath, ParticleConfig& config) {
    FileReader* files = FileReader::getInstance();
    if (!files->isFileExist(path)) {
        log("particle file '%s': missing", path.c_str());
        return false;
    }
    fullPath = files->fullPathForFilename(path);
    std::string text;
    if (int error = FileReader::readPath(fullPath, text)) {
        log("particle file '%s': cannot be read (%s)", path.c_str(), std::strerror(error));
        return false;
    }
    JsonValue dictionary;
    std::string problem;
    // The second step runs only if the first succeeded, so `problem` comes from the step that
    // failed.
    if (!PlistReader::parse(text, dictionary, problem) || !ParticleConfig::fromDictionary(dictionary, config, problem)) {
        log("particle file '%s': %s", path.c_str(), problem.c_str());
        return false;
    }
    return true;
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& path) {
    return createWith(&ParticleSystem::initWithFile, path);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    return createWith(&ParticleSystem::initWithConfig, config, texture);
}

bool ParticleSystem::initWithFile(const std::string& path) {
    ParticleConfig config;
    std::string fullPath;
    if (!readConfig(path, fullPath, config)) return false;
    return initWithConfig(config, loadTexture(config, fullPath, path));
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
    if (!Node::init()) return false;
    _config = config;
    _texture = texture;
    // Balanced by the release in the destructor.
    if (_texture) _texture->retain();
    // Kept apart from _config, so setBlendMode() can change it without altering the config.
    _blend = config.blendMode();
    // Reserves at most 512 slots, so an emitter allowed 20000 particles does not claim that memory
    // up front; the vector grows if needed.
    _particles.reserve(static_cast<size_t>(std::min(config.maxParticles, 512)));
    setPosition(config.sourcePosition);
    return true;
}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Also after a cleanup, when the emitter is put back into a scene.
    scheduleUpdate();
}

void ParticleSystem::stopSystem() {
    _active = false;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
    markDirty();
}

void ParticleSystem::update(float dt) {
    bool hadParticles = !_particles.empty();
    // A dead particle is overwritten by the last one and the index stays put, so the moved
    // particle is still aged this frame. With A, B, C and A dead, the list becomes C, B and C is
    // looked at next. This is quick but does not keep the order.
    for (size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.life -= dt;
        if (particle.life > 0) {
            advance(particle, dt);
            ++i;
        } else {
            particle = _particles.back();
            _particles.pop_back();
        }
    }
    // Emitting after the ageing loop means new particles are first drawn at their start values.
    if (_active) emit(dt);
    // The earlier state matters when the last particle has just died: the frame must still be
    // redrawn to make it vanish.
    if (hadParticles || !_particles.empty()) markDirty();
    // Kept last because it can detach this node from its parent.
    if (isFinished()) finish();
}

void ParticleSystem::emit(float dt) {
    float rate = _config.emissionRate();
    auto capacity = static_cast<size_t>(_config.maxParticles);
    if (rate > 0 && _particles.size() < capacity) {
        float interval = 1 / rate;
        Vec2 origin = getNodeToWorldTransform().apply(Vec2::ZERO);
        // Time is banked only while there is room, so a long spell at capacity does not end in a
        // burst.
        _emitCounter += dt;
        // At 50 per second the interval is 0.02, so a dt of 0.05 emits two particles and carries
        // about 0.01 over. An interval is spent even when addParticle() drops its particle, so the
        // loop still ends.
        while (_particles.size() < capacity && _emitCounter > interval) {
            addParticle(origin);
            _emitCounter -= interval;
        }
    }
    _elapsed += dt;
    // Checked after emitting, so a duration of 0 still allows one update's worth of particles. Any
    // negative duration runs until stopSystem().
    if (_config.duration >= 0 && _elapsed > _config.duration) stopSystem();
}

void ParticleSystem::addParticle(const Vec2& origin) {
    Random& random = Random::shared();
    Particle particle;
    particle.life = _config.life + _config.lifeVariance * random.nextSigned();
    // A large variance can roll a life of zero or less: 1 with variance 2 and a draw of -0.75
    // gives -0.5. Such a particle is dropped, which also protects the divisions by life that
    // follow.
    if (particle.life <= 0) return;
    particle.origin = origin;
    particle.position = Vec2(_config.positionVariance.x * random.nextSigned(),
                             _config.positionVariance.y * random.nextSigned());
    initLook(particle);
    initMotion(particle);
    _particles.push_back(particle);
}

// Rolls start and end values and stores their difference divided by life, so each value arrives at
// its end as the particle dies. A spin from 0 to 90 degrees over 2 seconds turns 45 per second.
void ParticleSystem::initLook(Particle& particle) {
    Random& random = Random::shared();
    float life = particle.life;
    particle.color = spread(_config.startColor, _config.startColorVariance, random);
    particle.deltaColor = perSecond(particle.color, spread(_config.endColor, _config.endColorVariance, random), life);
    particle.size = std::max(0.0f, _config.startSize + _config.startSizeVariance * random.nextSigned());
    // Without an end size the particle's own rolled size is used, not the config's, so its rate of
    // change is exactly zero.
    float endSize = _config.endSize < 0 ? particle.size
                                        : std::max(0.0f, _config.endSize + _config.endSizeVariance * random.nextSigned());
    particle.deltaSize = (endSize - particle.size) / life;
    particle.rotation = _config.startSpin + _config.startSpinVariance * random.nextSigned();
    float endSpin = _config.endSpin + _config.endSpinVariance * random.nextSigned();
    particle.deltaRotation = (endSpin - particle.rotation) / life;
}

void ParticleSystem::initMotion(Particle& particle) {
    Random& random = Random::shared();
    float angle = (_config.angle + _config.angleVariance * random.nextSigned()) * kRadiansPerDegree;
    if (_config.mode == ParticleConfig::Mode::GRAVITY) {
        float speed = _config.speed + _config.speedVariance * random.nextSigned();
        particle.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        particle.radialAccel = _config.radialAccel + _config.radialAccelVariance * random.nextSigned();
        particle.tangentialAccel = _config.tangentialAccel + _config.tangentialAccelVariance * random.nextSigned();
        return;
    }
    float startRadius = _config.startRadius + _config.startRadiusVariance * random.nextSigned();
    float endRadius = _config.endRadius + _config.endRadiusVariance * random.nextSigned();
    // The random offset becomes the circle's centre and must be saved before the position is
    // overwritten below.
    particle.center = particle.position;
    particle.angle = angle;
    particle.radius = startRadius;
    particle.deltaRadius = (endRadius - startRadius) / particle.life;
    particle.angleSpeed = (_config.rotatePerSecond + _config.rotatePerSecondVariance * random.nextSigned()) *
                          kRadiansPerDegree;
    // Placed on the circle right away, since advance() does not run before the first draw.
    particle.position = particle.center + Vec2(std::cos(angle), std::sin(angle)) * startRadius;
}

void ParticleSystem::advance(Particle& particle, float dt) const {
    if (_config.mode == ParticleConfig::Mode::GRAVITY) {
        float length = particle.position.length();
        // A particle exactly on its emission point has no outward direction; the zero vector
        // avoids dividing by zero and leaves only gravity acting.
        Vec2 radial = length > 0 ? particle.position / length : Vec2::ZERO;
        // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        Vec2 tangential(-radial.y, radial.x);
        Vec2 acceleration = radial * particle.radialAccel + tangential * particle.tangentialAccel + _config.gravity;
        // Velocity is updated before position, so the move uses the new speed; swapping the two
        // would change the paths.
        particle.velocity += acceleration * dt;
        particle.position += particle.velocity * dt;
    } else {
        particle.angle += particle.angleSpeed * dt;
        particle.radius += particle.deltaRadius * dt;
        particle.position = particle.center + Vec2(std::cos(particle.angle), std::sin(particle.angle)) * particle.radius;
    }
    const Color4F& d = particle.deltaColor;
    // Not clamped here; channel() and the alpha calculation in appendQuad() clamp when drawing.
    particle.color = Color4F(particle.color.r + d.r * dt, particle.color.g + d.g * dt, particle.color.b + d.b * dt,
                             particle.color.a + d.a * dt);
    particle.size = std::max(0.0f, particle.size + particle.deltaSize * dt);
    particle.rotation += particle.deltaRotation * dt;
}

void ParticleSystem::finish() {
    if (!_autoRemoveOnFinish || !getParent()) return;
    // Freed after the frame, not inside its own update.
    retain();
    // The reference taken above covers the one the parent gives up, and autorelease() then hands
    // it over for later release.
    removeFromParent();
    autorelease();
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (const Particle& particle : _particles) appendQuad(renderer, nodeToWorld, particle);
}

void ParticleSystem::appendQuad(Renderer& renderer, const AffineTransform& nodeToWorld, const Particle& particle) const {
    // The emitter's current scale and rotation, without its translation: particles stay
    // where they were emitted when the emitter moves.
    AffineTransform linear = nodeToWorld;
    linear.tx = 0;
    linear.ty = 0;
    float half = particle.size / 2;
    // Negated because rotation is clockwise positive while cos and sin turn counter-clockwise.
    float theta = -particle.rotation * kRadiansPerDegree;
    Vec2 across = Vec2(std::cos(theta), std::sin(theta)) * half;
    Vec2 up(-across.y, across.x);
    // Corners run bottom left, bottom right, top left, top right before rotation, the same order
    // as in Sprite::draw().
    Vec2 offsets[4] = {-across - up, across - up, -across + up, across + up};
    const Color3B& tint = getDisplayedColor();
    float alpha = clamp01(particle.color.a) * getDisplayedOpacity() / 255;
    // Premultiplied blending expects colours already scaled by alpha; the other modes take them
    // unscaled.
    float premultiply = _blend == BlendMode::PREMULTIPLIED ? alpha : 1;
    Color4B color(channel(particle.color.r * premultiply, tint.r), channel(particle.color.g * premultiply, tint.g),
                  channel(particle.color.b * premultiply, tint.b), channel(alpha, 255));
    Quad quad;
    for (int corner = 0; corner < 4; ++corner) {
        // Scale and rotation act on the particle's offset, then the world position stored at birth
        // is added.
        quad.position[corner] = particle.origin + linear.apply(particle.position + offsets[corner]);
        quad.color[corner] = color;
    }
    renderer.drawQuad(quad, _texture, _blend);
}

}  // namespace eng
