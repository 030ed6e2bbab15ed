/*
 * Eases through tween::elasticIn with the stored period, which reverse() hands on so the swings
 * keep their length.
 */
#include "engine/action/EaseElasticIn.h"

#include "engine/action/EaseElasticOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseElasticIn::reverse() const { return EaseElasticOut::create(reverseInner(), _period); }

float EaseElasticIn::ease(float t) const { return tween::elasticIn(t, _period); }

}  // namespace eng
