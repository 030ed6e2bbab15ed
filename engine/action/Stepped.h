#pragma once

#include "engine/action/Action.h"

namespace eng {

// Runs an action at a lower frame rate: it moves only on every `every`-th frame the
// Director runs (frames counted from the Director's start, so every stepped action of the
// same rate moves on the same frames), by all the time since it last moved. A slow
// decoration stepped at a third of the frame rate changes the picture 20 times a second,
// and those changes share their frames. Done when the inner action is; an inner action
// that ends between two steps gets its remaining time on the next one. While its target is
// held still (Node::isHeldStill) it stands, and goes on from where it was after.
class Stepped : public Action {
public:
    static Stepped* create(Action* action, unsigned int every);
    ~Stepped() override;

    Stepped* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return _inner->isDone(); }
    Action* getInnerAction() const { return _inner; }

    bool initWithAction(Action* action, unsigned int every);

private:
    Action* _inner = nullptr;
    unsigned int _every = 1;
    float _pending = 0;
};

}  // namespace eng
