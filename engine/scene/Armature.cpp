/*
 * Poses a skeleton and draws its pictures. Bones, poses, texture lists and computed transforms all
 * share the bone index, so these arrays must stay the same length and order. update() lets the
 * animation change the poses, and draw() turns them into world transforms, parents first, then
 * draws one quad per visible bone in the data's drawing order.
 */
#include "engine/scene/Armature.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ArmatureDataManager.h"

namespace eng {

Armature* Armature::create(const std::string& name) { return createWith(&Armature::initWithName, name); }

bool Armature::initWithName(const std::string& name) {
    if (!Node::init()) return false;
    _data = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!_data) {
        log("armature '%s': not loaded (no file added to ArmatureDataManager has it)", name.c_str());
        return false;
    }
    // Every bone starts at rest, so the armature can be drawn before any movement plays.
    for (const ArmatureData::Bone& bone : _data->bones) _poses.push_back(bone.rest);
    _animation = std::make_unique<ArmatureAnimation>(*this, _data);
    loadPictures();
    return true;
}

Armature::~Armature() {
    for (auto& pictures : _textures) {
        for (Texture* texture : pictures) {
            if (texture) texture->release();
        }
    }
}

void Armature::loadPictures() {
    TextureCache* cache = TextureCache::getInstance();
    _textures.resize(_data->bones.size());
    for (size_t bone = 0; bone < _data->bones.size(); ++bone) {
        for (const std::string& path : _data->bones[bone].pictures) {
            Texture* texture = cache->addImage(path);
            // A picture that failed to load keeps its place as a null, so that pose.picture still
            // indexes the right entry; the destructor and drawBone() skip it.
            if (texture) texture->retain();
            _textures[bone].push_back(texture);
        }
    }
}

const BonePose* Armature::getBonePose(const std::string& boneName) const {
    int bone = _data->findBone(boneName);
    return bone < 0 ? nullptr : &_poses[static_cast<size_t>(bone)];
}

Vec2 Armature::getBonePosition(const std::string& boneName) const {
    int bone = _data->findBone(boneName);
    if (bone < 0) return Vec2::ZERO;
    // Starting from the identity instead of the node's own transform leaves the result in the
    // armature's space.
    return boneTransforms(AffineTransform::identity())[static_cast<size_t>(bone)].apply(Vec2::ZERO);
}

void Armature::onEnter() {
    Node::onEnter();
    // Also after a cleanup, when the armature is put back into a scene.
    scheduleUpdate();
}

void Armature::update(float dt) {
    if (!_animation->isPlaying()) return;
    // Time also builds up on frames that are skipped below: with 3 frames per step and a dt of
    // 0.02, each pose advances by 0.06 seconds.
    _pending += dt;
    if (Director::getInstance()->getTotalFrames() % _framesPerStep != 0) return;
    const float elapsed = _pending;
    _pending = 0;
    // The pending time is already cleared here, so time spent held still is dropped and the
    // movement does not jump ahead afterwards.
    if (_framesPerStep > 1 && isHeldStill()) return;
    // A movement handler may remove the armature; it lives until the frame ends.
    retain();
    _animation->update(elapsed);
    markDirty();
    autorelease();
}

std::vector<AffineTransform> Armature::boneTransforms(const AffineTransform& armatureToWorld) const {
    std::vector<AffineTransform> transforms(_poses.size());
    for (size_t bone = 0; bone < _poses.size(); ++bone) {
        int parent = _data->bones[bone].parent;
        // Parents come before their children in the data.
        const AffineTransform& base = parent < 0 ? armatureToWorld : transforms[static_cast<size_t>(parent)];
        // Applies the bone's own pose first, then its parent's full transform, so moving a parent
        // carries its whole subtree along, even when the parent shows no picture.
        transforms[bone] = base.concat(_poses[bone].toParent());
    }
    return transforms;
}

void Armature::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    std::vector<AffineTransform> transforms = boneTransforms(nodeToWorld);
    for (size_t bone : _data->drawOrder) drawBone(renderer, bone, transforms[bone]);
}

void Armature::drawBone(Renderer& renderer, size_t bone, const AffineTransform& boneToWorld) const {
    const BonePose& pose = _poses[bone];
    // A negative picture index means the bone shows nothing.
    if (pose.picture < 0) return;
    const Texture* texture = _textures[bone][static_cast<size_t>(pose.picture)];
    if (!texture) return;
    Size size = texture->getContentSize();
    Vec2 anchor = _data->bones[bone].anchor;
    // Places the anchor point at the bone's origin: a picture 100 wide with anchor 0.5 runs from
    // -50 to 50.
    float left = -anchor.x * size.width;
    float bottom = -anchor.y * size.height;
    Vec2 corners[4] = {{left, bottom}, {left + size.width, bottom}, {left, bottom + size.height},
                       {left + size.width, bottom + size.height}};
    // Multiplies the two opacities on a 0 to 255 scale: 128 and 128 give 64.
    auto alpha = static_cast<uint8_t>(getDisplayedOpacity() * pose.opacity / 255);
    Quad quad;
    for (int corner = 0; corner < 4; ++corner) {
        quad.position[corner] = boneToWorld.apply(corners[corner]);
        quad.color[corner] = Color4B(getDisplayedColor(), alpha);
    }
    renderer.drawQuad(quad, texture, BlendMode::ALPHA);
}

}  // namespace eng
