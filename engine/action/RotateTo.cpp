/*
 * Picks the shorter turn once at the start, then counts it down towards the fixed end angle.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWith(&RotateTo::initWithDuration, duration, degrees);
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    _end = degrees;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(_duration, _end); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so the result lies within (-360, 360) and one correction is enough: 0
    // to 270 gives 270, then -90.
    float turn = std::fmod(_end - target->getRotation(), 360.0f);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    _turn = turn;
}

void RotateTo::update(float t) {
    // Counted back from _end so that t = 1 gives it exactly.
    if (_target) _target->setRotation(_end - _turn * (1 - t));
}

}  // namespace eng
