#pragma once

#include "engine/action/EaseElastic.h"

namespace eng {

// EaseElasticIn over the first half, EaseElasticOut over the second; the period
// counts in halves.
// reverse() is EaseElasticInOut around the reversed inner action.
class EaseElasticInOut : public EaseElastic<EaseElasticInOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
