#pragma once

#include "engine/action/EaseElastic.h"

namespace eng {

// Shoots past the end and settles on it with shrinking swings.
// reverse() is EaseElasticIn around the reversed inner action.
class EaseElasticOut : public EaseElastic<EaseElasticOut> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
