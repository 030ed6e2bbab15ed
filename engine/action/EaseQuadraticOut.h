#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Slows down: 1 - (1 - t)^2.
// reverse() is EaseQuadraticIn around the reversed inner action.
class EaseQuadraticOut : public EaseCurve<EaseQuadraticOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
