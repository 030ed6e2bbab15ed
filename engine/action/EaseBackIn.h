#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Pulls back a little below the start before moving to the end.
// reverse() is EaseBackOut around the reversed inner action.
class EaseBackIn : public EaseCurve<EaseBackIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
