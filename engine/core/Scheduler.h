#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Timers and per-frame updates, keyed by (target, key): scheduling the same key of the
// same target again replaces the earlier entry (its count of fires starts over).
//
// Timing: an entry starts counting with the first update() after it was scheduled. A
// repeating timer with interval i fires each time its accumulated time reaches i and is
// handed i as its delta; a long frame can fire it several times. Interval 0 fires every
// frame with the frame's delta. A one-shot fires once, after `delay`, then is removed.
// Per-frame updates run before timers, lower priority first, equal priorities in the
// order scheduled. Entries of a paused target keep their time but do not advance.
// Entries removed while update() runs (also the running one) are never called again.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = 0xffffffffu;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires `repeat + 1` times (or forever), first after `delay` then every `interval`.
    void schedule(const Callback& callback, const void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const Callback& callback, const void* target, float interval, bool paused,
                  const std::string& key);
    void scheduleOnce(const Callback& callback, const void* target, float delay, bool paused,
                      const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void scheduleUpdate(const Callback& callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);
    size_t timerCount() const;
    // Whether an update or a timer would run on the next update (one not paused).
    bool hasActiveEntries() const;

private:
    struct Timer {
        Callback callback;
        const void* target = nullptr;
        std::string key;
        float interval = 0;
        float delay = 0;
        unsigned int repeat = REPEAT_FOREVER;
        unsigned int fired = 0;
        float elapsed = 0;
        bool useDelay = false;
        bool paused = false;
        bool removed = false;
        bool fresh = true;  // scheduled during this frame
    };
    struct Updater {
        Callback callback;
        const void* target = nullptr;
        int priority = 0;
        bool paused = false;
        bool removed = false;
        bool fresh = true;
    };
    void runTimer(Timer& timer, float dt);
    void purge();

    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<std::unique_ptr<Updater>> _updaters;
    bool _updating = false;
};

}  // namespace eng
