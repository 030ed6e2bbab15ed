/*
 * Eases through tween::exponentialIn, which needs no settings, so reverse() hands
 * EaseExponentialOut nothing but the reversed inner action.
 */
#include "engine/action/EaseExponentialIn.h"

#include "engine/action/EaseExponentialOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseExponentialIn::reverse() const { return EaseExponentialOut::create(reverseInner()); }

float EaseExponentialIn::ease(float t) const { return tween::exponentialIn(t); }

}  // namespace eng
