/*
 * Eases through tween::bounceOut; reversing needs both a reversed inner action and the opposite
 * curve, EaseBounceIn.
 */
#include "engine/action/EaseBounceOut.h"

#include "engine/action/EaseBounceIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseBounceOut::reverse() const { return EaseBounceIn::create(reverseInner()); }

float EaseBounceOut::ease(float t) const { return tween::bounceOut(t); }

}  // namespace eng
