/*
 * Drives a retained interval action by time steps rather than by progress, restarting it on the
 * same target whenever it is done.
 */
#include "engine/action/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createWith(&RepeatForever::initWithAction, action);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    action->retain();
    _inner = action;
    return true;
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

RepeatForever* RepeatForever::clone() const { return create(_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = _inner->reverse();
    return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    _inner->step(dt);
    while (_target && _inner->isDone()) {
        // Taken before the restart begins a new round: at elapsed 1.3 in a 1 second round, 0.3
        // goes to the next.
        const float leftover = _inner->getElapsed() - _inner->getDuration();
        _inner->stop();
        _inner->startWithTarget(_target);
        // A round of almost no length would use up next to nothing of the leftover, and the loop
        // could spin.
        if (leftover <= 0 || _inner->getDuration() <= ActionInterval::END_TOLERANCE) return;
        _inner->step(leftover);
    }
}

}  // namespace eng
