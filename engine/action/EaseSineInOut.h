#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Slow at both ends along a half cosine.
// reverse() is EaseSineInOut around the reversed inner action.
class EaseSineInOut : public EaseCurve<EaseSineInOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
