#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Barely moves, then rushes to the end: 2^(10 (t - 1)).
// reverse() is EaseExponentialOut around the reversed inner action.
class EaseExponentialIn : public EaseCurve<EaseExponentialIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
