#pragma once

#include "engine/action/ActionEase.h"

namespace eng {

// Base of the elastic eases: supplies create(), clone() and the period for Self, which
// defines ease() and reverse(). The period is the length of one swing as a fraction of
// the duration; the default 0.3 gives about three visible swings.
template <typename Self>
class EaseElastic : public ActionEase {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;

    static Self* create(ActionInterval* inner, float period = DEFAULT_PERIOD) {
        return wrap<Self>(inner, period);
    }
    ActionEase* clone() const override { return create(cloneInner(), _period); }
    float getPeriod() const { return _period; }

    using ActionEase::initWithAction;
    bool initWithAction(ActionInterval* inner, float period) {
        _period = period > 0 ? period : DEFAULT_PERIOD;
        return initWithAction(inner);
    }

protected:
    float _period = DEFAULT_PERIOD;
};

}  // namespace eng
