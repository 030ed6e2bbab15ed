#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Speeds up: t^2.
// reverse() is EaseQuadraticOut around the reversed inner action.
class EaseQuadraticIn : public EaseCurve<EaseQuadraticIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
