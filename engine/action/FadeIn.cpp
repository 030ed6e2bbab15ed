/*
 * Fixes the end opacity of FadeTo at 255; start capture and interpolation are inherited, so clone
 * and reverse need only the duration.
 */
#include "engine/action/FadeIn.h"

#include "engine/action/FadeOut.h"

namespace eng {

FadeIn* FadeIn::create(float duration) { return createWith(&FadeIn::initWithDuration, duration); }

bool FadeIn::initWithDuration(float duration) { return FadeTo::initWithDuration(duration, 255); }

FadeIn* FadeIn::clone() const { return create(_duration); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

}  // namespace eng
