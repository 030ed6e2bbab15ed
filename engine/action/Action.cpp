/*
 * Turns frame deltas into progress: starting an action binds its target and rewinds it, and each
 * step passes a fraction to update(), which does nothing here until a subclass overrides it.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace eng {

namespace {
constexpr float kEndTolerance = ActionInterval::END_TOLERANCE;

// The first test also keeps a zero duration out of the division. It shares its tolerance with
// isDone(), so an interval that ends by stepping has had update(1).
float progress(float elapsed, float duration) {
    if (duration <= 0 || elapsed >= duration - kEndTolerance) return 1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}
}  // namespace

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    _duration = std::max(duration, 0.0f);
    _elapsed = 0;
    _firstTick = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0;
    }
    _elapsed += dt;
    update(progress(_elapsed, _duration));
}

// Without the _firstTick test, a zero duration would count as done before its first step.
bool ActionInterval::isDone() const { return !_firstTick && _elapsed >= _duration - kEndTolerance; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1);
}

}  // namespace eng
