#pragma once

#include "engine/action/Action.h"

namespace eng {

// Waits for the duration and changes nothing; the spacer of sequences. reverse() is an
// equal delay.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
    void update(float) override {}

    bool initWithDelay(float duration);
};

}  // namespace eng
