/*
 * Turns board events into sounds and short-lived particles. burst() takes its node from emitter()
 * and adds the placement and a timed removal; emitter() parses a particle file once and builds
 * later emitters from the settings kept in recipes().
 */
#include "game/board/BoardEffects.h"

#include <algorithm>
#include <map>

#include "engine/action/Actions.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "game/board/BoardHost.h"
#include "game/playerdata/QvDataManager.h"

namespace board {

namespace {

// A particle file's settings and the path of its picture, as its first reading gave them.
struct EmitterRecipe {
    eng::ParticleConfig config;
    std::string texturePath;
};

std::map<std::string, EmitterRecipe>& recipes() {
    static std::map<std::string, EmitterRecipe> known;
    return known;
}

}  // namespace

eng::Vec2 worldPoint(const eng::Node* node) {
    // A position is given in the parent's space, so the parent converts it; without a parent it is
    // returned unchanged.
    const eng::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void playSound(BoardHost* host, const std::string& key) {
    if (!host) return;
    const auto& files = QvDataManager::getInstance()->_soundFiles;
    auto found = files.find(key);
    if (found != files.end() && !found->second.empty()) host->playSoundEffect_2(found->second);
}

// Bursts come by the dozen in one wave; the file is parsed only the first time.
eng::ParticleSystem* emitter(const std::string& path) {
    auto known = recipes().find(path);
    if (known == recipes().end()) {
        eng::ParticleSystem* first = eng::ParticleSystem::create(path);
        // A failed file is not remembered, so the next call tries it again.
        if (!first) return nullptr;
        eng::Texture* texture = first->getTexture();
        // The picture's path is kept rather than its pointer, so a recipe cannot be left pointing
        // at a freed texture.
        recipes()[path] = EmitterRecipe{first->getConfig(), texture ? texture->getPath() : std::string()};
        return first;
    }
    const EmitterRecipe& recipe = known->second;
    eng::Texture* texture =
        recipe.texturePath.empty() ? nullptr : eng::TextureCache::getInstance()->addImage(recipe.texturePath);
    return eng::ParticleSystem::createWithConfig(recipe.config, texture);
}

eng::ParticleSystem* burst(const std::string& path, eng::Node* parent, const eng::Vec2& position, int z,
                           float extraSeconds) {
    eng::ParticleSystem* particles = emitter(path);
    // Without a parent the emitter goes back unplaced and with no removal timed.
    if (!particles || !parent) return particles;
    particles->setPosition(position);
    parent->addChild(particles, z);
    // A negative duration counts as 0, so such an emitter lives for extraSeconds alone.
    float lifetime = std::max(0.0f, particles->getDuration()) + extraSeconds;
    particles->runAction(eng::Sequence::create(eng::DelayTime::create(lifetime), eng::RemoveSelf::create()));
    return particles;
}

}  // namespace board
