/*
 * Builds a bone's transform from its pose and mixes two poses for tweens and blends.
 */
#include "engine/scene/BonePose.h"

#include <cmath>
#include <numbers>

namespace eng {

AffineTransform BonePose::toParent() const {
    // The matrix below turns anticlockwise for positive angles, hence the minus: a rotation of 90
    // gives cos 0 and sin -1.
    float radians = -rotation * std::numbers::pi_v<float> / 180;
    float cosR = std::cos(radians);
    float sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * scaleX;
    t.b = sinR * scaleX;
    t.c = -sinR * scaleY;
    t.d = cosR * scaleY;
    t.tx = x;
    t.ty = y;
    return t;
}

BonePose BonePose::lerp(const BonePose& from, const BonePose& to, float t) {
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    BonePose pose;
    pose.x = mix(from.x, to.x);
    pose.y = mix(from.y, to.y);
    // Angles mix as plain numbers without wrapping: 0 to 720 makes two full turns, and 350 to 10
    // passes through 180.
    pose.rotation = mix(from.rotation, to.rotation);
    pose.scaleX = mix(from.scaleX, to.scaleX);
    pose.scaleY = mix(from.scaleY, to.scaleY);
    pose.opacity = mix(from.opacity, to.opacity);
    pose.picture = t >= 1 ? to.picture : from.picture;
    return pose;
}

}  // namespace eng
