/*
 * Eases through tween::easeOut; EaseIn must receive the same _rate to mirror this curve.
 */
#include "engine/action/EaseOut.h"

#include "engine/action/EaseIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseOut::reverse() const { return EaseIn::create(reverseInner(), _rate); }

float EaseOut::ease(float t) const { return tween::easeOut(t, _rate); }

}  // namespace eng
