#pragma once

#include "engine/action/EaseRateAction.h"

namespace eng {

// Starts slowly and speeds up: t^rate.
// reverse() is EaseOut around the reversed inner action.
class EaseIn : public EaseRateAction<EaseIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
