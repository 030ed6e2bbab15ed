#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

// Base of the power eases (t^rate): supplies create(), clone() and the rate for Self,
// which defines ease() and reverse(). A rate <= 0 counts as 1 (linear).
template <typename Self>
class EaseRateAction : public ActionEase {
public:
    static Self* create(ActionInterval* inner, float rate) { return wrap<Self>(inner, rate); }
    ActionEase* clone() const override { return create(cloneInner(), _rate); }
    float getRate() const { return _rate; }

    using ActionEase::initWithAction;
    bool initWithAction(ActionInterval* inner, float rate) {
        _rate = rate;
        return initWithAction(inner);
    }

protected:
    float _rate = 1;
};

}  // namespace eng
