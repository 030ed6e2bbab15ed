/*
 * Keeps the given points in _absolute and derives the relative curve that BezierBy follows from
 * them at each start.
 */
#include "engine/action/BezierTo.h"

namespace eng {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createWith(&BezierTo::initWithDuration, duration, config);
}

bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    _absolute = config;
    return BezierBy::initWithDuration(duration, config);
}

BezierTo* BezierTo::clone() const { return create(_duration, _absolute); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2& start = _startPosition;
    // _absolute stays unchanged, so a restart or a clone works from the original points.
    _config = {_absolute.controlPoint1 - start, _absolute.controlPoint2 - start, _absolute.endPosition - start};
}

}  // namespace eng
