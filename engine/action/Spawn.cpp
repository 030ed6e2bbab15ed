/*
 * Hands one shared progress value to several actions, rescaled to the length of each. Starting
 * clears the finished flags, every update passes over parts already flagged, and stop() reaches
 * just the unflagged ones, so a finished part is not stopped twice.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

namespace eng {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith(&Spawn::initWithActions, actions);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    takeParts(actions);
    float longest = 0;
    for (const FiniteTimeAction* part : _parts) longest = std::max(longest, part->getDuration());
    _finished.assign(_parts.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const { return create(cloneParts()); }

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const FiniteTimeAction* part : _parts) {
        FiniteTimeAction* back = part->reverse();
        if (!back) return nullptr;
        // A 1 s part in a 3 s spawn waits 2 s before its reverse runs.
        float wait = _duration - part->getDuration();
        reversed.push_back(wait > 0 ? Sequence::create(DelayTime::create(wait), back) : back);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_parts.size(), false);
    for (FiniteTimeAction* part : _parts) part->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _parts.size(); ++i)
        if (!_finished[i]) _parts[i]->stop();
    ActionInterval::stop();
}

void Spawn::updatePart(std::size_t index, float t) {
    FiniteTimeAction* part = _parts[index];
    const float length = part->getDuration();
    // The longest parts take t unscaled and are never flagged here, so stop() is what ends them.
    if (length >= _duration && length > 0) {
        part->update(t);
        return;
    }
    const float time = t * _duration;
    // In a 4 s spawn, a 1 s part gets 0.5 at t = 0.125 and its end at t = 0.25. Testing the length
    // first keeps instant parts out of the division.
    if (length > 0 && time < length - END_TOLERANCE) {
        part->update(time / length);
        return;
    }
    part->update(1);
    // A stopped spawn has stopped this part already.
    if (!_target) return;
    part->stop();
    _finished[index] = true;
}

void Spawn::update(float t) {
    for (std::size_t i = 0; i < _parts.size() && _target; ++i)
        if (!_finished[i]) updatePart(i, t);
}

}  // namespace eng
