#pragma once

#include "engine/action/Action.h"

namespace eng {

// Runs an action `times` times in a row; lasts times x its duration. Each repetition ends
// with update(1) and the next one restarts the action at exactly that moment, so a large
// step runs every repetition it jumps over and callbacks inside fire once per repetition.
// A zero-length action repeats all its times on the first update. 0 times lasts 0 and
// does nothing. If the action removes the node or stops its actions, the repeat stops at
// once. reverse() repeats the reversed action, or is null if it has none.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return _inner; }

    bool initWithAction(FiniteTimeAction* action, unsigned int times);

private:
    // Ends the running repetition; false when that stopped the repeat.
    bool finishRound();

    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 0;
    unsigned int _done = 0;  // finished repetitions
};

}  // namespace eng
