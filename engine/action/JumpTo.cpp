/*
 * Stores an absolute end and leaves the hops to JumpBy, whose delta stays zero until the start.
 */
#include "engine/action/JumpTo.h"

namespace eng {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createWith(&JumpTo::initWithDuration, duration, position, height, jumps);
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    _endPosition = position;
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

JumpTo* JumpTo::clone() const { return create(_duration, _endPosition, _height, _jumps); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which reads _startPosition: from (10, 0) to (50, 0) the delta is
    // (40, 0).
    _delta = _endPosition - _startPosition;
}

}  // namespace eng
