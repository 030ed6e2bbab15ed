/*
 * Checks how particle files are read into a configuration and what happens when they are bad. Good
 * files come from the fixture directory: ParticleSystem::create() loads one, and the tests compare
 * the resulting fields, blend mode and texture. Bad files are written to a temporary directory
 * from short snippets wrapped by plist(). Each of them must give null and a single log line naming
 * the file and the problem.
 */
#include "engine/scene/ParticleConfig.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/support/EngineTest.h"

using eng::BlendMode;
using eng::ParticleConfig;
using eng::ParticleSystem;

namespace {

class ParticleConfigTest : public sftest::EngineTest {};

const std::string kFixtures = std::string(SUGARFALL_FIXTURES) + "/particles/";

// Loads a fixture and returns its configuration. The reference points into a system that nothing
// here retains, so it is meant to be read at once, before a frame runs. EXPECT is used because
// ASSERT needs a function returning void; on failure the caller gets a default configuration,
// static so that the reference stays valid.
const ParticleConfig& configOf(const std::string& name) {
    ParticleSystem* system = ParticleSystem::create(kFixtures + name);
    EXPECT_NE(system, nullptr) << name;
    static ParticleConfig none;
    return system ? system->getConfig() : none;
}

// Adds the XML declaration and the plist element, so a case has to spell out only the root value
// inside.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

}  // namespace

TEST_F(ParticleConfigTest, ReadsGravityModeKeys) {
    const ParticleConfig& config = configOf("burst_gravity.plist");
    EXPECT_EQ(config.mode, ParticleConfig::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(config.duration, 0.2f);
    EXPECT_EQ(config.maxParticles, 40);
    EXPECT_FLOAT_EQ(config.emissionRate(), 80);
    EXPECT_FLOAT_EQ(config.angle, 90);
    EXPECT_FLOAT_EQ(config.angleVariance, 30);
    EXPECT_FLOAT_EQ(config.speed, 200);
    EXPECT_EQ(config.gravity, eng::Vec2(0, -300));
    EXPECT_FLOAT_EQ(config.radialAccel, 10);
    EXPECT_FLOAT_EQ(config.tangentialAccel, -5);
    EXPECT_EQ(config.sourcePosition, eng::Vec2(160, 240));
    EXPECT_EQ(config.positionVariance, eng::Vec2(4, 2));
    // Colours are compared exactly, which works because 0.5 and 0.25 have exact binary forms. The
    // 0.1 in the next check has none, so it uses the tolerant comparison.
    EXPECT_EQ(config.startColor, eng::Color4F(1, 0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(config.startColorVariance.g, 0.1f);
    EXPECT_EQ(config.endColor, eng::Color4F(1, 0, 0, 0));
    EXPECT_FLOAT_EQ(config.startSize, 24);
    EXPECT_FLOAT_EQ(config.endSize, 4);
    EXPECT_FLOAT_EQ(config.endSizeVariance, 1);  // spelt "FinishParticleSizeVariance" in the file
    EXPECT_FLOAT_EQ(config.endSpin, 180);
    EXPECT_EQ(config.blendMode(), BlendMode::ALPHA);
}

TEST_F(ParticleConfigTest, ReadsRadiusModeEndlessAdditiveEmitter) {
    ParticleSystem* ring = ParticleSystem::create(kFixtures + "ring_radius.plist");
    ASSERT_NE(ring, nullptr);
    const ParticleConfig& config = ring->getConfig();
    EXPECT_EQ(config.mode, ParticleConfig::Mode::RADIUS);
    EXPECT_FLOAT_EQ(ring->getDuration(), -1);
    EXPECT_FLOAT_EQ(config.startRadius, 100);
    EXPECT_FLOAT_EQ(config.startRadiusVariance, 10);
    EXPECT_FLOAT_EQ(config.endRadius, 0);
    EXPECT_FLOAT_EQ(config.rotatePerSecond, 90);
    // The negative size is kept as read and not turned into a real size or rejected.
    EXPECT_FLOAT_EQ(config.endSize, -1);
    EXPECT_EQ(ring->getBlendMode(), BlendMode::ADDITIVE);
    // The picture is found next to the particle file.
    ASSERT_NE(ring->getTexture(), nullptr);
    EXPECT_EQ(ring->getTexture()->getPixelsWide(), 8);
}

TEST_F(ParticleConfigTest, MissingKeysTakeDefaults) {
    ParticleSystem* sparse = ParticleSystem::create(kFixtures + "sparse.plist");
    ASSERT_NE(sparse, nullptr);
    const ParticleConfig& config = sparse->getConfig();
    EXPECT_EQ(config.mode, ParticleConfig::Mode::GRAVITY);
    EXPECT_FLOAT_EQ(config.duration, -1);
    // Derived by a method, so this also shows that the defaults still lead to a usable rate.
    EXPECT_FLOAT_EQ(config.emissionRate(), 2.5f);
    EXPECT_FLOAT_EQ(config.endSize, -1);
    EXPECT_EQ(config.startColor, eng::Color4F(1, 1, 1, 1));
    EXPECT_EQ(config.startColorVariance, eng::Color4F(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(config.speed, 0);
    EXPECT_EQ(config.blendMode(), BlendMode::ALPHA);
    // A file that names no picture still loads; just the texture is null.
    EXPECT_EQ(sparse->getTexture(), nullptr);
}

TEST_F(ParticleConfigTest, MapsGlBlendFactorsToBlendModes) {
    struct Case {
        int source;
        int destination;
        BlendMode expected;
    };
    // Pairs are source, then destination. A destination of 1 gives ADDITIVE with either source;
    // with 771 the source decides, 770 giving ALPHA and 1 giving PREMULTIPLIED.
    for (const Case& c : {Case{770, 771, BlendMode::ALPHA}, Case{770, 1, BlendMode::ADDITIVE},
                          Case{1, 1, BlendMode::ADDITIVE}, Case{1, 771, BlendMode::PREMULTIPLIED}}) {
        // No file is needed: the mode is worked out from the two fields when blendMode() is
        // called.
        ParticleConfig config;
        config.blendSource = c.source;
        config.blendDestination = c.destination;
        EXPECT_EQ(config.blendMode(), c.expected) << c.source << "/" << c.destination;
    }
}

TEST_F(ParticleConfigTest, EmbeddedPictureIsIgnoredWithOneLogLine) {
    sftest::TempDir dir;
    dir.write("embedded.plist", plist("<dict><key>maxParticles</key><integer>3</integer>"
                                      "<key>textureImageData</key><string>H4sIAAAA</string></dict>"));
    sftest::LogCapture log;
    ParticleSystem* system = ParticleSystem::create(dir / "embedded.plist");
    // The embedded picture is no reason to reject the file: the system is created without a
    // texture, and the one log line names the key.
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("textureImageData"), std::string::npos);
}

TEST_F(ParticleConfigTest, BadFilesGiveNullAndOneLineNamingFileAndProblem) {
    struct Case {
        const char* name;
        std::string content;  // empty: the file is not written
        const char* problem;
    };
    // The first cases fail as files or XML, the next ones in their structure and the rest in
    // single values. A blend factor must be a whole, non-negative number in range, so 770.5, -1
    // and 1e30 are refused. The speed 1e300 is a valid double but too large for a float, hence
    // "not a finite".
    const Case cases[] = {
        {"absent.plist", "", "missing"},
        {"not_xml.plist", "emitterType = 0", "not well-formed XML"},
        {"array_root.plist", plist("<array><real>1</real></array>"), "not a dictionary"},
        {"bad_real.plist", plist("<dict><key>speed</key><real>fast</real></dict>"), "bad <real> value 'fast'"},
        {"lone_key.plist", plist("<dict><key>speed</key></dict>"), "key 'speed' has no value"},
        {"unknown.plist", plist("<dict><key>speed</key><float>1</float></dict>"), "unknown element <float>"},
        {"mode.plist", plist("<dict><key>emitterType</key><real>3</real></dict>"), "emitterType"},
        {"count.plist", plist("<dict><key>maxParticles</key><integer>-4</integer></dict>"), "maxParticles"},
        {"text_number.plist", plist("<dict><key>angle</key><string>up</string></dict>"), "key 'angle' is not a number"},
        {"huge_factor.plist", plist("<dict><key>blendFuncSource</key><real>1e30</real></dict>"),
         "key 'blendFuncSource' is not a blend factor"},
        {"negative_factor.plist", plist("<dict><key>blendFuncDestination</key><integer>-1</integer></dict>"),
         "key 'blendFuncDestination' is not a blend factor"},
        {"part_factor.plist", plist("<dict><key>blendFuncSource</key><real>770.5</real></dict>"), "blend factor"},
        {"huge_double.plist", plist("<dict><key>speed</key><real>1e300</real></dict>"), "key 'speed' is not a finite"},
    };
    sftest::TempDir dir;
    for (const Case& c : cases) {
        // The absent case has no content, so its file never exists and the missing-file path is
        // taken.
        if (!c.content.empty()) dir.write(c.name, c.content);
        // Created anew for each case, so the line counted below belongs to this file alone.
        sftest::LogCapture log;
        EXPECT_EQ(ParticleSystem::create(dir / c.name), nullptr) << c.name;
        // ASSERT stops the test here if nothing was logged, because the checks below read the
        // first line.
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        EXPECT_NE(log.lines[0].find(c.name), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.problem), std::string::npos) << log.lines[0];
    }
    // The same rule for a fixture on disk: null and one line with the file's name.
    sftest::LogCapture log;
    EXPECT_EQ(ParticleSystem::create(kFixtures + "truncated.plist"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("truncated.plist"), std::string::npos);
}
