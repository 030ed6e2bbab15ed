/*
 * Eases through tween::easeInOut; reverse() keeps class and rate and reverses the inner action.
 */
#include "engine/action/EaseInOut.h"

#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseInOut::reverse() const { return EaseInOut::create(reverseInner(), _rate); }

float EaseInOut::ease(float t) const { return tween::easeInOut(t, _rate); }

}  // namespace eng
