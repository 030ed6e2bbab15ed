#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Runs a little past the end and comes back to it.
// reverse() is EaseBackIn around the reversed inner action.
class EaseBackOut : public EaseCurve<EaseBackOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
