#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Rushes off, then settles: 1 - 2^(-10 t).
// reverse() is EaseExponentialIn around the reversed inner action.
class EaseExponentialOut : public EaseCurve<EaseExponentialOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
