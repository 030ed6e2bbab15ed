/*
 * Turns a particle file's dictionary into a ParticleConfig, or into one message about what is
 * wrong with it. fromDictionary() fills a local config in stages, each stage pulling its keys
 * through one shared KeyReader. The reader puts a default in place of a missing key and remembers
 * the first bad one, so the stages run on without checks and the error is looked at once at the
 * end. The caller's config is written only after everything passed. emissionRate() and blendMode()
 * derive their answers from the stored fields on each call.
 */
#include "engine/scene/ParticleConfig.h"

#include <cmath>
#include <limits>

#include "engine/io/DecimalText.h"
#include "engine/io/JsonValue.h"

namespace eng {

namespace {
constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 770;
constexpr int kGlOneMinusSrcAlpha = 771;
constexpr float kMaxBlendFactor = 65535;

// Reads typed keys of one dictionary; the first key of the wrong kind is kept as the error.
class KeyReader {
public:
    explicit KeyReader(const JsonValue& dictionary) : _dictionary(dictionary) {}

    // A missing key is not an error and gives the fallback. Booleans and numeric strings are
    // accepted as numbers; a value of another kind is recorded as the error.
    float number(const char* key, float fallback) {
        const JsonValue* value = _dictionary.find(key);
        if (!value) return fallback;
        if (value->isNumber() || value->isBool()) return checked(key, value->asNumber());
        if (value->isString()) return fromString(key, value->asString());
        return wrong(key, "is not a number", fallback);
    }
    Vec2 vec(const char* keyX, const char* keyY) { return Vec2(number(keyX, 0), number(keyY, 0)); }
    // The prefix "startColor" reads startColorRed, startColorGreen, startColorBlue and
    // startColorAlpha. The joined keys are temporaries, which is enough because wrong() copies the
    // key's text into _error.
    Color4F color(const std::string& prefix, float fallback) {
        return Color4F(number((prefix + "Red").c_str(), fallback), number((prefix + "Green").c_str(), fallback),
                       number((prefix + "Blue").c_str(), fallback), number((prefix + "Alpha").c_str(), fallback));
    }
    std::string text(const char* key) {
        const JsonValue* value = _dictionary.find(key);
        // The 0 is a fallback that nobody uses here; the call only records the error, which later
        // makes fromDictionary() fail.
        if (value && !value->isString()) wrong(key, "is not a string", 0);
        return value ? value->asString() : std::string();
    }
    // GL's blend factors are small whole numbers; anything else would not convert to one.
    int factor(const char* key, int fallback) {
        float value = number(key, static_cast<float>(fallback));
        // The range is tested before the cast because converting an out-of-range float to int is
        // undefined. 770.5 is refused, as trunc() makes it 770.
        if (value >= 0 && value <= kMaxBlendFactor && value == std::trunc(value)) return static_cast<int>(value);
        wrong(key, "is not a blend factor (a whole number 0 to 65535)", 0);
        return fallback;
    }
    bool has(const char* key) const { return _dictionary.has(key); }
    const std::string& error() const { return _error; }

private:
    // A number beyond the float range would not even convert.
    float checked(const char* key, double value) {
        // The test comes before the cast to float: 1e39 is a valid double but lies above the
        // largest float, about 3.4e38.
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max()) return float(value);
        return wrong(key, "is not a finite number", 0);
    }
    // Some exporters write numbers as <string>.
    float fromString(const char* key, const std::string& text) {
        float value = 0;
        auto result = DecimalText::read(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed, so "12px" is refused even though it starts with a
        // number.
        if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
            return wrong(key, "is not a number", 0);
        }
        return checked(key, value);
    }
    // Later problems do not replace the first one. Returning the fallback lets callers record and
    // return in one statement.
    float wrong(const char* key, const char* problem, float fallback) {
        if (_error.empty()) _error = std::string("key '") + key + "' " + problem;
        return fallback;
    }

    // Held by reference, so the dictionary must outlive the reader.
    const JsonValue& _dictionary;
    std::string _error;
};

// A missing key takes the default given here. The capitalised finish size variance is read even
// when the other spelling is present, because it is evaluated as the fallback argument; a bad
// value there fails the file too.
void readShape(KeyReader& keys, ParticleConfig& out) {
    out.duration = keys.number("duration", -1);
    out.life = keys.number("particleLifespan", 0);
    out.lifeVariance = keys.number("particleLifespanVariance", 0);
    out.angle = keys.number("angle", 0);
    out.angleVariance = keys.number("angleVariance", 0);
    out.sourcePosition = keys.vec("sourcePositionx", "sourcePositiony");
    out.positionVariance = keys.vec("sourcePositionVariancex", "sourcePositionVariancey");
    out.startSize = keys.number("startParticleSize", 0);
    out.startSizeVariance = keys.number("startParticleSizeVariance", 0);
    // Negative means no end size of its own: initLook() then keeps the particle's start size.
    out.endSize = keys.number("finishParticleSize", -1);
    // Both spellings occur in the wild.
    out.endSizeVariance = keys.number("finishParticleSizeVariance", keys.number("FinishParticleSizeVariance", 0));
    out.startSpin = keys.number("rotationStart", 0);
    out.startSpinVariance = keys.number("rotationStartVariance", 0);
    out.endSpin = keys.number("rotationEnd", 0);
    out.endSpinVariance = keys.number("rotationEndVariance", 0);
}

// Missing colours become opaque white and missing variances zero, channel by channel.
void readColors(KeyReader& keys, ParticleConfig& out) {
    out.startColor = keys.color("startColor", 1);
    out.startColorVariance = keys.color("startColorVariance", 0);
    out.endColor = keys.color("finishColor", 1);
    out.endColorVariance = keys.color("finishColorVariance", 0);
}

// The keys of both modes are read whatever emitterType says, so a malformed radius key also fails
// a gravity file.
void readModes(KeyReader& keys, ParticleConfig& out) {
    out.gravity = keys.vec("gravityx", "gravityy");
    out.speed = keys.number("speed", 0);
    out.speedVariance = keys.number("speedVariance", 0);
    out.radialAccel = keys.number("radialAcceleration", 0);
    out.radialAccelVariance = keys.number("radialAccelVariance", 0);
    out.tangentialAccel = keys.number("tangentialAcceleration", 0);
    out.tangentialAccelVariance = keys.number("tangentialAccelVariance", 0);
    // The start radius comes from maxRadius and the end radius from minRadius, so particles
    // usually spiral inwards. Nothing here requires the maximum to be the larger one.
    out.startRadius = keys.number("maxRadius", 0);
    out.startRadiusVariance = keys.number("maxRadiusVariance", 0);
    out.endRadius = keys.number("minRadius", 0);
    out.endRadiusVariance = keys.number("minRadiusVariance", 0);
    out.rotatePerSecond = keys.number("rotatePerSecond", 0);
    out.rotatePerSecondVariance = keys.number("rotatePerSecondVariance", 0);
}

// Range errors are written straight to the caller's error and stop the reading at once, unlike the
// wrong kinds that KeyReader collects.
bool readCounts(KeyReader& keys, ParticleConfig& out, std::string& error) {
    float type = keys.number("emitterType", 0);
    if (type != 0 && type != 1) {
        error = "key 'emitterType' must be 0 (gravity) or 1 (radius)";
        return false;
    }
    out.mode = type == 0 ? ParticleConfig::Mode::GRAVITY : ParticleConfig::Mode::RADIUS;
    float count = keys.number("maxParticles", 0);
    // The bound keeps the cast below in range and limits how many particles one file can ask for.
    if (!(count >= 0 && count <= ParticleConfig::kMaxParticles)) {
        error = "key 'maxParticles' must be 0 to " + std::to_string(ParticleConfig::kMaxParticles);
        return false;
    }
    // The cast drops a fraction: 10.7 gives 10.
    out.maxParticles = static_cast<int>(count);
    return true;
}
}  // namespace

// 100 particles with a life of 2 seconds give 50 per second. A life of zero or less gives 0, which
// makes emit() create nothing.
float ParticleConfig::emissionRate() const { return life > 0 ? static_cast<float>(maxParticles) / life : 0; }

// A destination of one is tested first, so it means additive whatever the source is. Pairs not
// matched here, not just 770 with 771, are drawn as plain alpha.
BlendMode ParticleConfig::blendMode() const {
    if (blendDestination == kGlOne) return BlendMode::ADDITIVE;
    if (blendSource == kGlOne && blendDestination == kGlOneMinusSrcAlpha) return BlendMode::PREMULTIPLIED;
    return BlendMode::ALPHA;
}

bool ParticleConfig::fromDictionary(const JsonValue& dictionary, ParticleConfig& out, std::string& error) {
    if (!dictionary.isObject()) {
        error = "the top value is not a dictionary";
        return false;
    }
    KeyReader keys(dictionary);
    // Filled locally so that a failure halfway leaves `out` untouched.
    ParticleConfig config;
    if (!readCounts(keys, config, error)) return false;
    readShape(keys, config);
    readColors(keys, config);
    readModes(keys, config);
    config.blendSource = keys.factor("blendFuncSource", kGlSrcAlpha);
    config.blendDestination = keys.factor("blendFuncDestination", kGlOneMinusSrcAlpha);
    config.textureFileName = keys.text("textureFileName");
    // Only the key's presence counts; loadTexture() uses it to log that such data is not drawn.
    config.hasEmbeddedTexture = keys.has("textureImageData");
    if (!keys.error().empty()) {
        error = keys.error();
        return false;
    }
    out = config;
    return true;
}

}  // namespace eng
