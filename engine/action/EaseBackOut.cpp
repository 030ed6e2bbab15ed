/*
 * Eases through tween::backOut; reversing swaps in EaseBackIn and leaves this action's inner one
 * in place.
 */
#include "engine/action/EaseBackOut.h"

#include "engine/action/EaseBackIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseBackOut::reverse() const { return EaseBackIn::create(reverseInner()); }

float EaseBackOut::ease(float t) const { return tween::backOut(t); }

}  // namespace eng
