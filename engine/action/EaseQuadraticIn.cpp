/*
 * Eases through tween::quadraticIn, with the exponent fixed by the curve, so no rate is passed on
 * when reversing.
 */
#include "engine/action/EaseQuadraticIn.h"

#include "engine/action/EaseQuadraticOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseQuadraticIn::reverse() const { return EaseQuadraticOut::create(reverseInner()); }

float EaseQuadraticIn::ease(float t) const { return tween::quadraticIn(t); }

}  // namespace eng
