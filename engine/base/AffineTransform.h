#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * other: apply other first, then this.
    AffineTransform concat(const AffineTransform& other) const;
    AffineTransform inverse() const;
    // Bounding box of the rectangle after the transform.
    Rect apply(const Rect& r) const;
};

}  // namespace eng
