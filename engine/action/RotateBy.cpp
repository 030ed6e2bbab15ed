/*
 * Adds a growing share of a fixed turn to the rotation read at the start.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace eng {

RotateBy* RotateBy::create(float duration, float degrees) {
    return createWith(&RotateBy::initWithDuration, duration, degrees);
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    _degrees = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(_duration, _degrees); }

RotateBy* RotateBy::reverse() const { return create(_duration, -_degrees); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    // Worked out from _start, not from the current angle, so steps build up no error: from 30 by
    // 90, t = 0.5 gives 75.
    if (_target) _target->setRotation(_start + _degrees * t);
}

}  // namespace eng
