/*
 * Eases through tween::exponentialInOut; the class is its own mirror, so reversing changes only
 * the inner action.
 */
#include "engine/action/EaseExponentialInOut.h"

#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseExponentialInOut::reverse() const { return EaseExponentialInOut::create(reverseInner()); }

float EaseExponentialInOut::ease(float t) const { return tween::exponentialInOut(t); }

}  // namespace eng
