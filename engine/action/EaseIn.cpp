/*
 * Eases through tween::easeIn with the stored rate, which reverse() carries over to EaseOut.
 */
#include "engine/action/EaseIn.h"

#include "engine/action/EaseOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseIn::reverse() const { return EaseOut::create(reverseInner(), _rate); }

float EaseIn::ease(float t) const { return tween::easeIn(t, _rate); }

}  // namespace eng
