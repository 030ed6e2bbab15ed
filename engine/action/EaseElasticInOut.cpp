/*
 * Eases through tween::elasticInOut; reversing keeps both the class and the period, and only the
 * inner action changes.
 */
#include "engine/action/EaseElasticInOut.h"

#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseElasticInOut::reverse() const { return EaseElasticInOut::create(reverseInner(), _period); }

float EaseElasticInOut::ease(float t) const { return tween::elasticInOut(t, _period); }

}  // namespace eng
