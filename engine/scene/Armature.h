#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ArmatureAnimation.h"
#include "engine/scene/ArmatureData.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

// A skeletal animation node: the bones of an armature loaded by ArmatureDataManager,
// each showing one of its pictures, posed by getAnimation(). The node's origin is the
// skeleton's origin; its colour and opacity tint every picture. Bones are drawn by their
// z, then in file order. While a movement plays, every frame is drawn, or every n-th with
// setFramesPerStep(n); a movement stepped so holds still while the node is held still.
class Armature : public Node {
public:
    // Null, and one log line, when no loaded file has an armature of that name.
    static Armature* create(const std::string& name);
    bool initWithName(const std::string& name);

    ArmatureAnimation* getAnimation() { return _animation.get(); }
    const ArmatureData& getArmatureData() const { return *_data; }
    // The current pose of a bone, relative to its parent bone; null for an unknown name.
    const BonePose* getBonePose(const std::string& boneName) const;
    // Where a bone's origin is, in the armature node's space.
    Vec2 getBonePosition(const std::string& boneName) const;

    // Poses the bones only on every `every`-th frame the Director runs (as Stepped moves an
    // action), by all the time since the last pose: a slow movement at a lower rate, sharing
    // its frames with the other stepped ones. 1 (the default) poses every frame.
    void setFramesPerStep(unsigned int every) { _framesPerStep = every > 0 ? every : 1; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    ~Armature() override;

private:
    friend class ArmatureAnimation;
    std::vector<BonePose>& poses() { return _poses; }
    void loadPictures();
    std::vector<AffineTransform> boneTransforms(const AffineTransform& armatureToWorld) const;
    void drawBone(Renderer& renderer, size_t bone, const AffineTransform& boneToWorld) const;

    std::shared_ptr<const ArmatureData> _data;
    std::unique_ptr<ArmatureAnimation> _animation;
    std::vector<BonePose> _poses;
    std::vector<std::vector<Texture*>> _textures;  // by bone, then picture; retained
    unsigned int _framesPerStep = 1;
    float _pending = 0;  // seconds not yet posed
};

}  // namespace eng
