/*
 * Eases through tween::exponentialOut; reversing twice returns to this class, around an inner
 * action that was reversed twice.
 */
#include "engine/action/EaseExponentialOut.h"

#include "engine/action/EaseExponentialIn.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseExponentialOut::reverse() const { return EaseExponentialIn::create(reverseInner()); }

float EaseExponentialOut::ease(float t) const { return tween::exponentialOut(t); }

}  // namespace eng
