#pragma once

#include "engine/action/Action.h"

namespace eng {

// Runs an interval action over and over until stopped; never done. The time a step runs
// past the end of one round carries into the next, so rounds keep exact time whatever the
// frame length and a large step runs every round it covers. A round of (almost) zero
// length runs once per step. Not a timed action itself: it cannot go in a sequence,
// spawn, repeat or ease. reverse() repeats the reversed action, or is null if it has none.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _inner; }

    bool initWithAction(ActionInterval* action);

private:
    ActionInterval* _inner = nullptr;
};

}  // namespace eng
