/*
 * Eases through tween::elasticOut; reverse() passes _period explicitly, since EaseElasticIn would
 * otherwise fall back to DEFAULT_PERIOD.
 */
#include "engine/action/EaseElasticOut.h"

#include "engine/action/EaseElasticIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseElasticOut::reverse() const { return EaseElasticIn::create(reverseInner(), _period); }

float EaseElasticOut::ease(float t) const { return tween::elasticOut(t, _period); }

}  // namespace eng
