#include "engine/action/Sequence.h"

namespace eng {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith(&Sequence::initWithActions, actions);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    takeParts(actions);
    float total = 0;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        total += _parts[i]->getDuration();
        _ends.push_back(total);
        if (_parts[i]->getDuration() > 0) _lastTimed = i;
    }
    return initWithDuration(total);
}

Sequence* Sequence::clone() const { return create(cloneParts()); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = _parts.rbegin(); it != _parts.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) return nullptr;
        reversed.push_back(back);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    if (!_parts.empty()) _parts[0]->startWithTarget(target);
}

void Sequence::stop() {
    if (_current < _parts.size()) _parts[_current]->stop();
    ActionInterval::stop();
}

bool Sequence::finishCurrent() {
    FiniteTimeAction* part = _parts[_current];
    part->update(1);
    if (!_target) return false;
    part->stop();
    if (++_current < _parts.size()) _parts[_current]->startWithTarget(_target);
    return true;
}

void Sequence::update(float t) {
    const float time = t * _duration;
    while (_target && _current < _parts.size()) {
        const float start = _current == 0 ? 0.0f : _ends[_current - 1];
        const float length = _parts[_current]->getDuration();
        // The last timed part ends only at the very end (t exactly 1, which eases give only
        // there): until then it follows an ease past 1 and back, and the instant parts
        // after it wait.
        const bool ends = _current == _lastTimed ? t == 1 : time >= _ends[_current] - END_TOLERANCE;
        if (!ends) {
            // A zero-length part that is not due yet (an ease swinging below 0) waits.
            if (length > 0) _parts[_current]->update((time - start) / length);
            return;
        }
        if (!finishCurrent()) return;
    }
}

}  // namespace eng
