#pragma once

#include <functional>

#include "engine/action/Action.h"

namespace eng {

// Calls a function once when it runs. The function may remove the node or stop its
// actions; the sequence around it then ends without touching anything further. An empty
// function does nothing. reverse() is a copy: a call has no direction, so a reversed
// sequence makes it at its mirrored moment.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

    bool initWithFunction(std::function<void()> function);

private:
    std::function<void()> _function;
};

}  // namespace eng
