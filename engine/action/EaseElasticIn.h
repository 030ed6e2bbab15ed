#pragma once

#include "engine/action/EaseElastic.h"

namespace eng {

// Winds up with growing swings around the start, then snaps to the end.
// reverse() is EaseElasticOut around the reversed inner action.
class EaseElasticIn : public EaseElastic<EaseElasticIn> {
public:
    ActionEase* reverse() const override;

protected:
    float ease(float t) const override;
};

}  // namespace eng
