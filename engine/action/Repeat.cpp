/*
 * Maps its own progress onto repetitions of one retained inner action. update closes the rounds
 * that time has passed through finishRound, then passes the rest to the running one; _done says
 * which that is.
 */
#include "engine/action/Repeat.h"

namespace eng {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return createWith(&Repeat::initWithAction, action, times);
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    action->retain();
    _inner = action;
    _times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

Repeat* Repeat::clone() const { return create(_inner->clone(), _times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = _inner->reverse();
    return back ? create(back, _times) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _done = 0;
    if (_times > 0) _inner->startWithTarget(target);
}

void Repeat::stop() {
    // Skips an inner action that was never started (0 times) or that finishRound has already
    // stopped.
    if (_done < _times) _inner->stop();
    ActionInterval::stop();
}

bool Repeat::finishRound() {
    _inner->update(1);
    // The update may have stopped this repeat and cleared _target; restarting the inner action
    // would then revive it.
    if (!_target) return false;
    _inner->stop();
    if (++_done < _times) _inner->startWithTarget(_target);
    return true;
}

void Repeat::update(float t) {
    const float length = _inner->getDuration();
    const float time = t * _duration;
    auto roundEnd = [&] { return length * static_cast<float>(_done + 1); };
    // With length 2 and 3 times, a jump to time 5 closes the rounds ending at 2 and 4; the last
    // one then gets (5 - 4) / 2 = 0.5.
    while (_target && _done + 1 < _times && time >= roundEnd() - END_TOLERANCE) {
        if (!finishRound()) return;
    }
    if (!_target || _done >= _times) return;
    // The last repetition: a zero-length one fires once; a timed one stays running so an
    // ease can carry it past the end.
    if (length <= 0) {
        finishRound();
        return;
    }
    // Snaps to exactly 1 near the end, because a Sequence inside finishes its last timed part only
    // at t == 1.
    bool atEnd = _done + 1 == _times && time >= _duration - END_TOLERANCE && t <= 1;
    _inner->update(atEnd ? 1.0f : (time - length * static_cast<float>(_done)) / length);
}

}  // namespace eng
