/*
 * Hands the curve to tween::sineOut and reverses into EaseSineIn, since a slow end played
 * backwards is a slow start.
 */
#include "engine/action/EaseSineOut.h"

#include "engine/action/EaseSineIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseSineOut::reverse() const { return EaseSineIn::create(reverseInner()); }

float EaseSineOut::ease(float t) const { return tween::sineOut(t); }

}  // namespace eng
