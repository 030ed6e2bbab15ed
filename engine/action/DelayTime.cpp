/*
 * Builds a delay from its duration alone, so clone() and reverse() both create a new action of
 * equal length.
 */
#include "engine/action/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return createWith(&DelayTime::initWithDelay, duration); }

bool DelayTime::initWithDelay(float duration) { return initWithDuration(duration); }

DelayTime* DelayTime::clone() const { return create(_duration); }

DelayTime* DelayTime::reverse() const { return create(_duration); }

}  // namespace eng
