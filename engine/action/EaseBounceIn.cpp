/*
 * Eases through tween::bounceIn; reverse() builds a separate EaseBounceOut, or returns null
 * without a reversed inner action.
 */
#include "engine/action/EaseBounceIn.h"

#include "engine/action/EaseBounceOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseBounceIn::reverse() const { return EaseBounceOut::create(reverseInner()); }

float EaseBounceIn::ease(float t) const { return tween::bounceIn(t); }

}  // namespace eng
