/*
 * Eases through tween::quadraticOut; reverse() yields null when the inner action has no reverse,
 * as wrap() refuses null.
 */
#include "engine/action/EaseQuadraticOut.h"

#include "engine/action/EaseQuadraticIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseQuadraticOut::reverse() const { return EaseQuadraticIn::create(reverseInner()); }

float EaseQuadraticOut::ease(float t) const { return tween::quadraticOut(t); }

}  // namespace eng
