/*
 * Wraps one action and forwards start, stop and scaled steps to it, holding a reference from init
 * until the destructor.
 */
#include "engine/action/Speed.h"

#include <algorithm>

namespace eng {

Speed* Speed::create(Action* action, float speed) { return createWith(&Speed::initWithAction, action, speed); }

bool Speed::initWithAction(Action* action, float speed) {
    if (!action) return false;
    action->retain();
    _inner = action;
    setSpeed(speed);
    return true;
}

Speed::~Speed() {
    if (_inner) _inner->release();
}

Speed* Speed::clone() const { return create(_inner->clone(), _speed); }

Speed* Speed::reverse() const {
    // The reversed action may be null, which must not reach create().
    Action* back = _inner->reverse();
    return back ? create(back, _speed) : nullptr;
}

void Speed::setSpeed(float speed) { _speed = std::max(speed, 0.0f); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

// At speed 2 a step of 0.1 s moves the inner action on by 0.2 s.
void Speed::step(float dt) { _inner->step(dt * _speed); }

}  // namespace eng
