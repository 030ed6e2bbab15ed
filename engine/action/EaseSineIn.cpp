/*
 * Eases through tween::sineIn; reverse() pairs the reversed inner action with the opposite curve,
 * EaseSineOut.
 */
#include "engine/action/EaseSineIn.h"

#include "engine/action/EaseSineOut.h"
#include "engine/action/TweenFunction.h"

namespace eng {

ActionEase* EaseSineIn::reverse() const { return EaseSineOut::create(reverseInner()); }

float EaseSineIn::ease(float t) const { return tween::sineIn(t); }

}  // namespace eng
