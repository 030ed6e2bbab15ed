#pragma once

#include "engine/base/AffineTransform.h"

namespace eng {

// Where one bone of an armature is, relative to its parent bone: position, rotation
// (degrees, clockwise positive), scale, opacity (0..255) and the index of the picture it
// shows (-1 shows none).
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 255;
    int picture = -1;

    // Bone space to parent space: scale, then rotate, then move.
    AffineTransform toParent() const;
    // The numbers move linearly from `from` to `to`; the picture is `from`'s until t reaches 1.
    static BonePose lerp(const BonePose& from, const BonePose& to, float t);
};

}  // namespace eng
