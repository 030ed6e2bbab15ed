#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace eng {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWith(&MoveBy::initWithDuration, duration, delta);
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
    _previousPosition = _startPosition;
}

void MoveBy::update(float t) {
    if (!_target) return;
    _startPosition += _target->getPosition() - _previousPosition;
    _target->setPosition(_startPosition + offsetAt(t));
    // Read back: a node that adjusts what it is given must not make the move drift.
    _previousPosition = _target->getPosition();
}

}  // namespace eng
