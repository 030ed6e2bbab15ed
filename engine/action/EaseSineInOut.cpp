/*
 * Eases through tween::sineInOut; reverse() makes another EaseSineInOut around the reversed inner
 * action.
 */
#include "engine/action/EaseSineInOut.h"

#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseSineInOut::reverse() const { return EaseSineInOut::create(reverseInner()); }

float EaseSineInOut::ease(float t) const { return tween::sineInOut(t); }

}  // namespace eng
