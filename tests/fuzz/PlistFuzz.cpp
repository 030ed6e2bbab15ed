// Property lists, and particle settings read from them: the emitter built from a file and
// run for a few frames.
#include "engine/io/JsonValue.h"
#include "engine/io/PlistReader.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Scene* stage = fuzz::headlessStage();
    const std::string text = fuzz::text(data, size);
    eng::JsonValue dictionary;
    eng::ParticleConfig config;
    std::string problem;
    if (!eng::PlistReader::parse(text, dictionary, problem)) return 0;
    if (!eng::ParticleConfig::fromDictionary(dictionary, config, problem)) return 0;
    eng::ParticleSystem* emitter = eng::ParticleSystem::create(fuzz::scratchFile("fuzz.plist", text));
    if (!emitter) return 0;
    stage->addChild(emitter);
    for (int i = 0; i < 3; ++i) fuzz::frame();
    emitter->removeFromParent();
    fuzz::frame();
    return 0;
}
