/*
 * Swaps a sprite's texture according to progress. Both ways of creating it meet in
 * initWithTextures, which retains the frames and derives the duration; the destructor gives those
 * references back. With restoring on, startWithTarget keeps the sprite's texture alive and stop
 * puts it back.
 */
#include "engine/action/FrameAnimation.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace eng {

FrameAnimation* FrameAnimation::create(const std::vector<std::string>& paths, float delayPerFrame,
                                       bool restoreOriginal) {
    return createWith(&FrameAnimation::initWithPaths, paths, delayPerFrame, restoreOriginal);
}

FrameAnimation* FrameAnimation::createWithTextures(const std::vector<Texture*>& frames, float delayPerFrame,
                                                   bool restoreOriginal) {
    return createWith(&FrameAnimation::initWithTextures, frames, delayPerFrame, restoreOriginal);
}

bool FrameAnimation::initWithPaths(const std::vector<std::string>& paths, float delayPerFrame, bool restoreOriginal) {
    std::vector<Texture*> frames;
    for (const std::string& path : paths)
        if (Texture* texture = TextureCache::getInstance()->addImage(path)) frames.push_back(texture);
    return initWithTextures(frames, delayPerFrame, restoreOriginal);
}

bool FrameAnimation::initWithTextures(const std::vector<Texture*>& frames, float delayPerFrame, bool restoreOriginal) {
    // Refused before anything is retained, so a failed init leaves the destructor nothing to
    // release.
    if (frames.empty()) return false;
    _frames = frames;
    // One retain per list entry: a texture listed twice is held twice, and the destructor's loop
    // balances it.
    for (Texture* texture : _frames) texture->retain();
    _delay = std::max(delayPerFrame, 0.0f);
    _restoreOriginal = restoreOriginal;
    return ActionInterval::initWithDuration(_delay * static_cast<float>(_frames.size()));
}

FrameAnimation::~FrameAnimation() {
    for (Texture* texture : _frames) texture->release();
    releaseOriginal();
}

FrameAnimation* FrameAnimation::clone() const { return createWithTextures(_frames, _delay, _restoreOriginal); }

FrameAnimation* FrameAnimation::reverse() const {
    std::vector<Texture*> reversed(_frames.rbegin(), _frames.rend());
    return createWithTextures(reversed, _delay, _restoreOriginal);
}

void FrameAnimation::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = -1;
    // After a restart without a stop the earlier texture is still held; let it go before taking a
    // new one.
    releaseOriginal();
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (_restoreOriginal && sprite && sprite->getTexture()) {
        _original = sprite->getTexture();
        _original->retain();
    }
}

// Frame i covers progress [i / n, (i + 1) / n); the end shows the last frame.
void FrameAnimation::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) return;
    const int count = static_cast<int>(_frames.size());
    // The small addend keeps a product just under a whole number from showing the frame before.
    // With 4 frames, t = 0.5 gives frame 2; t = 1 gives 4, capped to 3.
    const int frame = std::min(static_cast<int>(t * static_cast<float>(count) + 1e-4f), count - 1);
    if (frame == _current) return;
    _current = frame;
    sprite->setTexture(_frames[static_cast<size_t>(frame)]);
}

void FrameAnimation::stop() {
    // Needs _target, so it comes before the base stop. releaseOriginal then clears _original, so a
    // second stop restores nothing.
    if (auto* sprite = dynamic_cast<Sprite*>(_target); sprite && _original) sprite->setTexture(_original);
    releaseOriginal();
    ActionInterval::stop();
}

void FrameAnimation::releaseOriginal() {
    if (_original) _original->release();
    _original = nullptr;
}

}  // namespace eng
