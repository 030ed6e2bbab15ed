#pragma once

#include "engine/action/EaseRateAction.h"

namespace eng {

// Slow at both ends: EaseIn over the first half, EaseOut over the second.
// reverse() is EaseInOut around the reversed inner action.
class EaseInOut : public EaseRateAction<EaseInOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
