#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/ActionGroup.h"

namespace eng {

// Runs actions one after the other; lasts the sum of their durations.
//
// Time is handed over exactly: when one update crosses the end of a part, that part gets
// its end (update(1)) and the next part starts at once and takes the rest of the time, so
// a single large step runs every part it jumps over, and instant actions in between fire
// exactly once, in order. The first part starts with the sequence; every later part
// starts when the one before it ends, so "to" actions there start from where the earlier
// parts left the node. If a part removes the node or stops its actions, the sequence
// stops right there and nothing after it runs.
//
// Under an ease the sequence only moves forward: progress that swings back does not undo
// finished parts. The last part that takes time follows progress beyond 1 and back, and
// the instant parts after it fire at the real end, not when an ease first passes 1.
// reverse() runs the reversed parts in reverse order, or is null if any part has no
// reverse. An empty sequence lasts 0 and does nothing.
class Sequence : public ActionGroup {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }

    Sequence* clone() const override;
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

private:
    // Ends the current part and starts the next; false when that stopped the sequence.
    bool finishCurrent();

    std::vector<float> _ends;  // end time of each part from the sequence's start
    std::size_t _current = 0;  // the running part; all parts are done when it is the size
    std::size_t _lastTimed = static_cast<std::size_t>(-1);  // the last part that takes time
};

}  // namespace eng
