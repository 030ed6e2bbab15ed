#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// A cubic Bezier path from the node's start through two control points to an end point.
// BezierBy reads all three relative to the start, BezierTo as positions in the parent.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

}  // namespace eng
