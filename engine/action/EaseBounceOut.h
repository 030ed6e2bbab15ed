#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Falls to the end and bounces on it with shrinking hops; never past 1.
// reverse() is EaseBounceIn around the reversed inner action.
class EaseBounceOut : public EaseCurve<EaseBounceOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
