#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Speeds up along a quarter sine.
// reverse() is EaseSineOut around the reversed inner action.
class EaseSineIn : public EaseCurve<EaseSineIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
