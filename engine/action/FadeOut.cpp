/*
 * Fixes the end opacity of FadeTo at 0; the base does the fading, so clone and reverse rebuild
 * from the duration alone.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/FadeIn.h"

namespace eng {

FadeOut* FadeOut::create(float duration) { return createWith(&FadeOut::initWithDuration, duration); }

bool FadeOut::initWithDuration(float duration) { return FadeTo::initWithDuration(duration, 0); }

FadeOut* FadeOut::clone() const { return create(_duration); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

}  // namespace eng
