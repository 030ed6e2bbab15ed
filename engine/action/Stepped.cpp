/*
 * Saves up frame time and hands it to the retained inner action in one lump, on frames whose
 * Director count divides by the rate.
 */
#include "engine/action/Stepped.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace eng {

Stepped* Stepped::create(Action* action, unsigned int every) {
    return createWith(&Stepped::initWithAction, action, every);
}

bool Stepped::initWithAction(Action* action, unsigned int every) {
    if (!action) return false;
    action->retain();
    _inner = action;
    // At least 1, because step() takes the frame count modulo this and zero would divide by zero.
    _every = std::max(every, 1u);
    return true;
}

Stepped::~Stepped() {
    if (_inner) _inner->release();
}

Stepped* Stepped::clone() const { return create(_inner->clone(), _every); }

void Stepped::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
    // Time left over from an earlier run must not leak into this one.
    _pending = 0;
}

void Stepped::stop() {
    _inner->stop();
    Action::stop();
}

// Held still, it loses the time held and goes on from where it was.
void Stepped::step(float dt) {
    _pending += dt;
    // With _every 3 and 0.02 s frames, counts 7 and 8 only save time; count 9 passes on 0.06 s.
    if (Director::getInstance()->getTotalFrames() % _every != 0) return;
    if (getTarget() && getTarget()->isHeldStill()) {
        _pending = 0;
        return;
    }
    _inner->step(_pending);
    _pending = 0;
}

}  // namespace eng
