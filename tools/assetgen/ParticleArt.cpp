/*
 * Builds each particle effect as a PlistDict and stores its text under "effect/". An effect starts
 * in common(), gains its motion from gravity() or, for the swirl, from radius keys written in
 * place, then its spawn area from source(), and add() serialises the result. The helpers append to
 * the dictionary they are given and return it by reference, which is why the calls nest inside
 * each other. Entries are appended and not replaced, so a key belongs to just one of these steps.
 */
#include "tools/assetgen/ParticleArt.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PlistDict.h"

namespace {

// Particles per second are maxParticles / particleLifespan (the engine's rule), so a burst
// of n particles that emits for d seconds and lives l seconds needs maxParticles = n l / d.
using Emitter = PlistDict;

// The part of an emitter that is about appearance: colour and size go from the start to the finish
// values over a particle's life, and `additive` picks the blend.
struct Look {
    const char* texture;
    Rgb start, finish;
    double startSize, finishSize;
    bool additive;
};

// Keys every emitter writes: timing, count, colours, sizes, spin, blend and texture.
Emitter common(double duration, int count, double life, const Look& look) {
    Emitter e;
    // Adding 0.5 before the cast rounds to nearest. A colour burst of 18 particles, 0.08 s long
    // with a life of 0.45 s, gives 18 * 0.45 / 0.08 = 101.25 and so 101; at 101 / 0.45 = 224 a
    // second, 0.08 s yields about 18. The duration must not be zero.
    e.real("duration", duration).integer("maxParticles", static_cast<int>(count * life / duration + 0.5));
    e.real("particleLifespan", life).real("particleLifespanVariance", life * 0.25);
    // Alpha runs from 1 to 0, so particles fade out instead of vanishing at full strength.
    e.colour("startColor", look.start, 1.0).colour("startColorVariance", Rgb{0.08, 0.08, 0.08}, 0);
    e.colour("finishColor", look.finish, 0.0).colour("finishColorVariance", Rgb{0, 0, 0}, 0);
    e.real("startParticleSize", look.startSize).real("startParticleSizeVariance", look.startSize * 0.3);
    e.real("finishParticleSize", look.finishSize).real("finishParticleSizeVariance", look.finishSize * 0.3);
    e.real("rotationStart", 0).real("rotationStartVariance", 180).real("rotationEnd", 360).real("rotationEndVariance", 90);
    // Only the destination factor depends on the look: 1 keeps the background in full, so
    // overlapping particles add up to brighter light, while crumbs take the other value and keep
    // their own colour.
    e.integer("blendFuncSource", 770).integer("blendFuncDestination", look.additive ? 1 : 771);
    return e.text("textureFileName", look.texture);
}

// `spread` is the variance either side of 90 degrees, so 180 throws particles all round and 30
// makes a narrow cone. A negative `fall` pulls against the 90 degree axis and a positive one
// pushes along it; a negative `radial` pulls back towards the source.
Emitter& gravity(Emitter& e, double speed, double spread, double fall, double radial = 0) {
    e.integer("emitterType", 0).real("angle", 90).real("angleVariance", spread);
    e.real("speed", speed).real("speedVariance", speed * 0.35).real("gravityx", 0).real("gravityy", fall);
    e.real("radialAcceleration", radial).real("radialAccelVariance", 0);
    return e.real("tangentialAcceleration", 0).real("tangentialAccelVariance", 0);
}

// The spreads are half extents around the emitter: 320 and 568 cover a 640 x 1136 area when it
// sits in the middle.
Emitter& source(Emitter& e, double spreadX, double spreadY) {
    return e.real("sourcePositionx", 0).real("sourcePositiony", 0).real("sourcePositionVariancex", spreadX)
        .real("sourcePositionVariancey", spreadY);
}

void add(AssetSet& assets, const std::string& name, const Emitter& e) {
    assets.add("effect/" + name + ".plist", e.plist());
}

void colourBursts(AssetSet& assets) {
    // Listed in piece id order, since names[id - 1] is paired with Palette::piece(id); moving a
    // name would give its file another piece's colours.
    const char* names[] = {"Red", "Yellow", "Purple", "Blue", "Green", "Orange"};
    for (int id = 1; id <= 6; ++id) {
        CandyColour c = Palette::piece(id);
        Emitter e = common(0.08, 18, 0.45, Look{"particle_crumb.png", c.base, c.light, 14, 4, false});
        add(assets, names[id - 1], source(gravity(e, 170, 180, -420), 10, 10));
    }
    Emitter plain = common(0.08, 16, 0.45, Look{"particle_spark.png", Rgb::hex(0xfff4c8), Rgb::hex(0xffc21f), 18, 4, true});
    add(assets, "single_explode", source(gravity(plain, 150, 180, -200), 8, 8));
}

void boardBursts(AssetSet& assets) {
    Emitter ring = common(0.12, 48, 0.55, Look{"particle_star.png", Rgb::hex(0xfff08a), Rgb::hex(0xff6fae), 26, 6, true});
    // The inward pull of 260 takes about 143 off the speed in 0.55 s, so the ring leaves at 440
    // and slows to about 297.
    add(assets, "4around_effect", source(gravity(ring, 440, 180, 0, -260), 6, 6));
    Emitter spark = common(1.0, 80, 0.35, Look{"particle_dot.png", Rgb::hex(0xffffff), Rgb::hex(0xffc21f), 30, 4, true});
    add(assets, "bouns", source(gravity(spark, 20, 180, 0), 3, 3));
    Emitter landing = common(0.1, 24, 0.5, Look{"particle_star.png", Rgb::hex(0xffffff), Rgb::hex(0xffd21f), 22, 4, true});
    add(assets, "5effect_explode", source(gravity(landing, 200, 180, -150), 6, 6));
}

void itemAndSkillEffects(AssetSet& assets) {
    Emitter tail = common(1.2, 110, 0.4, Look{"particle_spark.png", Rgb::hex(0xd8fff3), Rgb::hex(0x23a486), 20, 4, true});
    add(assets, "5effect_1", source(gravity(tail, 30, 180, -60), 6, 6));
    // With no speed, spread or gravity, the dots stay where they are born and form a solid glowing
    // head.
    Emitter core = common(1.2, 60, 0.25, Look{"particle_dot.png", Rgb::hex(0xffffff), Rgb::hex(0x7df2d0), 44, 20, true});
    add(assets, "5effect_2", source(gravity(core, 0, 0, 0), 0, 0));
    Emitter rain = common(1.0, 150, 0.8, Look{"particle_heart.png", Rgb::hex(0xffb8d8), Rgb::hex(0xffd21f), 26, 10, true});
    add(assets, "person_skill_1_1", source(gravity(rain, 60, 30, 120), 320, 568));
    Emitter swirl = common(1.2, 120, 1.0, Look{"particle_star.png", Rgb::hex(0xfff4c8), Rgb::hex(0xff5cc6), 28, 8, true});
    // Type 1 moves particles by radius, not by gravity, so gravity() is left out; it would also
    // write a second "emitterType" and "angle". Particles start about 320 out and spiral to the
    // centre, turning about 200 degrees in their one second of life.
    swirl.integer("emitterType", 1).real("angle", 90).real("angleVariance", 180);
    swirl.real("maxRadius", 320).real("maxRadiusVariance", 40).real("minRadius", 0).real("minRadiusVariance", 0);
    swirl.real("rotatePerSecond", 200).real("rotatePerSecondVariance", 30);
    add(assets, "person_skill_1_2", source(swirl, 0, 0));
}

}  // namespace

void ParticleArt::generate(AssetSet& assets) {
    colourBursts(assets);
    boardBursts(assets);
    itemAndSkillEffects(assets);
}
