/*
 * Keeps timers and per-frame updaters in two lists and drives both from update(). Removing an
 * entry sets its removed flag; purge() erases flagged entries at once when no update is running,
 * otherwise at the end of update(). This keeps a callback that unschedules itself from being
 * destroyed while it runs. The fresh flag holds back entries scheduled by a callback until the
 * next update().
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Frame deltas add up with rounding error; a timer this close to its time has reached it,
// so a 0.2 s timer fires after exactly 12 frames of 1/60 s.
constexpr float kTolerance = 1e-5f;
}  // namespace

void Scheduler::schedule(const Callback& callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    // During update() the old entry stays in the list, flagged, beside its replacement, so lookups
    // have to test removed as well as target and key.
    unschedule(key, target);
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(interval, 0.0f);
    timer->repeat = repeat;
    timer->delay = std::max(delay, 0.0f);
    timer->useDelay = delay > 0;
    timer->paused = paused;
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
}

// With repeat 0 the first fire makes fired 1, which is above repeat, so runTimer() removes the
// entry. A positive delay is also the delta the callback receives.
void Scheduler::scheduleOnce(const Callback& callback, const void* target, float delay, bool paused,
                             const std::string& key) {
    // A one-shot is a timer that fires once: after `delay`, counted as its interval.
    schedule(callback, target, delay, 0, 0, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto& timer : _timers)
        if (!timer->removed && timer->target == target && timer->key == key) timer->removed = true;
    if (!_updating) purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const auto& timer) {
        return !timer->removed && timer->target == target && timer->key == key;
    });
}

void Scheduler::scheduleUpdate(const Callback& callback, const void* target, int priority, bool paused) {
    unscheduleUpdate(target);
    auto updater = std::make_unique<Updater>();
    updater->callback = callback;
    updater->target = target;
    updater->priority = priority;
    updater->paused = paused;
    // Stable: after every entry of lower or equal priority.
    auto at = std::upper_bound(_updaters.begin(), _updaters.end(), priority,
                               [](int p, const auto& u) { return p < u->priority; });
    _updaters.insert(at, std::move(updater));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& updater : _updaters)
        if (updater->target == target) updater->removed = true;
    if (!_updating) purge();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& timer : _timers)
        if (timer->target == target) timer->removed = true;
    // Also purges the timers flagged above, since purge() sweeps both lists.
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : _timers) timer->removed = true;
    for (auto& updater : _updaters) updater->removed = true;
    if (!_updating) purge();
}

// Affects existing entries only; one scheduled later for the same target starts with the paused
// value passed to it.
void Scheduler::pauseTarget(const void* target) {
    for (auto& timer : _timers)
        if (timer->target == target) timer->paused = true;
    for (auto& updater : _updaters)
        if (updater->target == target) updater->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    for (auto& timer : _timers)
        if (timer->target == target) timer->paused = false;
    for (auto& updater : _updaters)
        if (updater->target == target) updater->paused = false;
}

// The first live entry answers for the target, timers before updaters, even if others differ. A
// target without entries counts as not paused.
bool Scheduler::isTargetPaused(const void* target) const {
    for (const auto& timer : _timers)
        if (!timer->removed && timer->target == target) return timer->paused;
    for (const auto& updater : _updaters)
        if (!updater->removed && updater->target == target) return updater->paused;
    return false;
}

size_t Scheduler::timerCount() const {
    return static_cast<size_t>(
        std::count_if(_timers.begin(), _timers.end(), [](const auto& t) { return !t->removed; }));
}

bool Scheduler::hasActiveEntries() const {
    auto active = [](const auto& entry) { return !entry->removed && !entry->paused; };
    return std::any_of(_timers.begin(), _timers.end(), active) ||
           std::any_of(_updaters.begin(), _updaters.end(), active);
}

void Scheduler::update(float dt) {
    _updating = true;
    for (auto& updater : _updaters) updater->fresh = false;
    for (auto& timer : _timers) timer->fresh = false;
    // Index loops: callbacks may schedule new entries, which wait for the next frame.
    for (size_t i = 0; i < _updaters.size(); ++i) {
        Updater& u = *_updaters[i];
        if (!u.removed && !u.paused && !u.fresh) u.callback(dt);
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        // The reference stays valid when a callback schedules a timer: a growing vector moves the
        // unique_ptrs, not the Timer objects.
        Timer& t = *_timers[i];
        if (!t.removed && !t.paused && !t.fresh) runTimer(t, dt);
    }
    // Cleared before purge(), so later unschedule calls erase at once again.
    _updating = false;
    purge();
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    if (timer.useDelay) {
        if (timer.elapsed < timer.delay - kTolerance) return;
        // Time beyond the delay is kept and counts towards the first interval, so a long frame can
        // fire both the delay and intervals after it.
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        ++timer.fired;
        timer.callback(timer.delay);
        if (timer.removed) return;
        if (timer.repeat != REPEAT_FOREVER && timer.fired > timer.repeat) {
            timer.removed = true;
            return;
        }
    }
    // Interval 0 takes all the time gathered as its interval, so the callback gets the frame's
    // delta and elapsed returns to 0.
    float interval = timer.interval > 0 ? timer.interval : timer.elapsed;
    // With interval 0.2 and elapsed 0.5 this fires twice and leaves 0.1 for the next frame. A
    // callback that pauses or removes the timer stops the catching up.
    while (!timer.removed && !timer.paused && timer.elapsed >= interval - kTolerance) {
        timer.elapsed -= interval;
        ++timer.fired;
        // Copy: the callback may reschedule this key, which marks this entry removed.
        Callback callback = timer.callback;
        callback(interval);
        // The count includes the first fire: repeat 2 removes the timer when fired reaches 3.
        if (timer.repeat != REPEAT_FOREVER && timer.fired > timer.repeat) timer.removed = true;
        // Without this a frame with delta 0 would loop forever, as elapsed and interval would both
        // stay 0.
        if (timer.interval <= 0) break;
    }
}

// Must not run while update() walks the lists: erasing shifts the indexes and destroys callbacks
// that may be executing.
void Scheduler::purge() {
    _timers.erase(std::remove_if(_timers.begin(), _timers.end(), [](const auto& t) { return t->removed; }),
                  _timers.end());
    _updaters.erase(
        std::remove_if(_updaters.begin(), _updaters.end(), [](const auto& u) { return u->removed; }),
        _updaters.end());
}

}  // namespace eng
