#pragma once

#include "engine/action/EaseCurve.h"

namespace eng {

// Hops off the start with growing hops (mirror of EaseBounceOut); never below 0.
// reverse() is EaseBounceOut around the reversed inner action.
class EaseBounceIn : public EaseCurve<EaseBounceIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
