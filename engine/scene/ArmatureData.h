#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/BonePose.h"

namespace eng {

// One armature as its description file gives it (docs/skeleton-format.md): bones in an
// order where every parent comes before its children, and numbered movements. Picture
// paths are resolved (absolute) when the file is read.
struct ArmatureData {
    struct Bone {
        std::string name;
        int parent = -1;
        BonePose rest;
        int z = 0;
        Vec2 anchor{0.5f, 0.5f};
        std::vector<std::string> pictures;
    };
    struct Keyframe {
        int frame = 0;
        BonePose pose;  // absolute: the rest pose with the key's changes applied
        bool tween = true;  // move towards the next key; false holds until it
    };
    struct Movement {
        std::string name;
        int duration = 1;  // frames, > 0
        float frameRate = 24;
        bool loop = false;
        int blendFrames = 0;
        // One track per bone (by bone index); an empty track keeps the bone at rest.
        std::vector<std::vector<Keyframe>> tracks;

        float seconds() const { return static_cast<float>(duration) / frameRate; }
        // The pose of bone `bone` at `frame` (fractional), clamped to the track's ends.
        BonePose sample(size_t bone, float frame, const BonePose& rest) const;
    };

    std::string name;
    std::string file;  // the description file, for log lines
    std::vector<Bone> bones;
    std::vector<Movement> movements;
    // Bone indices in drawing order: by z, then by their order in the file.
    std::vector<size_t> drawOrder;

    int findBone(const std::string& boneName) const;
    int findMovement(const std::string& movementName) const;
};

}  // namespace eng
