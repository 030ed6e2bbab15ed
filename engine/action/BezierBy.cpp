/*
 * Gives MoveBy a cubic curve as its offset at progress t.
 */
#include "engine/action/BezierBy.h"

namespace eng {

namespace {
// Cubic Bernstein form of the path from (0, 0).
Vec2 cubic(const BezierConfig& c, float t) {
    // The u^3 term is left out because the start is (0, 0); at t = 0.5 the three weights are
    // 0.375, 0.375 and 0.125.
    float u = 1 - t;
    return c.controlPoint1 * (3 * u * u * t) + c.controlPoint2 * (3 * u * t * t) + c.endPosition * (t * t * t);
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createWith(&BezierBy::initWithDuration, duration, config);
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    _config = config;
    return MoveBy::initWithDuration(duration, config.endPosition);
}

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

BezierBy* BezierBy::reverse() const {
    const Vec2& end = _config.endPosition;
    // Swaps the control points and makes the old end the origin: with end (10, 0), a second
    // control point (8, 4) becomes the first at (-2, 4).
    return create(_duration, {_config.controlPoint2 - end, _config.controlPoint1 - end, -end});
}

Vec2 BezierBy::offsetAt(float t) const { return cubic(_config, t); }

}  // namespace eng
