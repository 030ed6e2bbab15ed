/*
 * Keeps an absolute end position and feeds MoveBy the delta that leads there.
 */
#include "engine/action/MoveTo.h"

namespace eng {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWith(&MoveTo::initWithDuration, duration, position);
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _endPosition = position;
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Needs the _startPosition just read by the base; a second run from the end position gets a
    // zero delta.
    _delta = _endPosition - _startPosition;
}

}  // namespace eng
