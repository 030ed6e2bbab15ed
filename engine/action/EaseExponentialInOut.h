#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Exponential in over the first half, out over the second.
// reverse() is EaseExponentialInOut around the reversed inner action.
class EaseExponentialInOut : public EaseCurve<EaseExponentialInOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
