#pragma once

#include "engine/action/EaseRateAction.h"

namespace eng {

// Starts fast and slows down: the mirror of EaseIn, 1 - (1 - t)^rate.
// reverse() is EaseIn around the reversed inner action.
class EaseOut : public EaseRateAction<EaseOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
