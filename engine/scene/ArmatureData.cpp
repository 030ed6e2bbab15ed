/*
 * Samples a bone's track at a fractional frame and finds bones and movements by a linear search
 * that returns the first match or -1.
 */
#include "engine/scene/ArmatureData.h"

#include <algorithm>

namespace eng {

BonePose ArmatureData::Movement::sample(size_t bone, float frame, const BonePose& rest) const {
    if (bone >= tracks.size() || tracks[bone].empty()) return rest;
    const std::vector<Keyframe>& keys = tracks[bone];
    if (frame <= static_cast<float>(keys.front().frame)) return keys.front().pose;
    if (frame >= static_cast<float>(keys.back().frame)) return keys.back().pose;
    // The last key at or before the frame; keys are sorted by frame.
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](float f, const Keyframe& key) { return f < static_cast<float>(key.frame); });
    // The two end checks above guarantee a key on both sides here, so neither `next - 1` nor
    // `next` leaves the list. With tweened keys at 10 and 20, frame 15 gives 5 / 10, halfway
    // between the poses.
    const Keyframe& from = *(next - 1);
    if (!from.tween) return from.pose;
    float span = static_cast<float>(next->frame - from.frame);
    return BonePose::lerp(from.pose, next->pose, (frame - static_cast<float>(from.frame)) / span);
}

int ArmatureData::findBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == boneName) return static_cast<int>(i);
    }
    return -1;
}

int ArmatureData::findMovement(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movementName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace eng
