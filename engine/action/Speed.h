#pragma once

#include "engine/action/Action.h"

namespace eng {

// Runs an action faster or slower: every step hands it dt x speed. Works on any action,
// RepeatForever included; the speed may change while it runs. Negative speeds count as 0
// (paused). Done when the inner action is. reverse() runs the reversed action at the same
// speed, or is null if it has none.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);
    ~Speed() override;

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return _inner->isDone(); }
    Action* getInnerAction() const { return _inner; }
    float getSpeed() const { return _speed; }
    void setSpeed(float speed);

    bool initWithAction(Action* action, float speed);

private:
    Action* _inner = nullptr;
    float _speed = 1;
};

}  // namespace eng
