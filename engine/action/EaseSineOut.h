#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Slows down along a quarter sine.
// reverse() is EaseSineIn around the reversed inner action.
class EaseSineOut : public EaseCurve<EaseSineOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
