/*
 * Eases through tween::backIn; a null from reverseInner() passes through create() as a null
 * reverse.
 */
#include "engine/action/EaseBackIn.h"

#include "engine/action/EaseBackOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseBackIn::reverse() const { return EaseBackOut::create(reverseInner()); }

float EaseBackIn::ease(float t) const { return tween::backIn(t); }

}  // namespace eng
