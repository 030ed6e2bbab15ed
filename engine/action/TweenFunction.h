#pragma once

namespace eng::tween {

// Easing curves: progress t in [0, 1] to eased progress, with f(0) = 0 and f(1) = 1
// exactly (a sequence under an ease ends its last part on exactly 1). Widgets that animate
// by hand use them as well as the ease actions. The "out" form of each curve is the mirror
// of its "in" form, out(t) = 1 - in(1 - t), so an eased action played backwards with the
// mirrored ease retraces its path exactly. Elastic and back curves leave [0, 1] on the way
// (overshoot); the others stay inside it.

float linear(float t);

// t^rate; rate <= 0 counts as 1. Input outside [0, 1] is clamped.
float easeIn(float t, float rate);
float easeOut(float t, float rate);
// easeIn over the first half, easeOut over the second.
float easeInOut(float t, float rate);

float quadraticIn(float t);
float quadraticOut(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

// 2^(10 (t - 1)), pinned to 0 at t = 0.
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

// Pulls back below 0 before heading to 1 (overshoot 1.70158, about 10 %).
float backIn(float t);
float backOut(float t);

// A decaying spring; period is the length of one swing as a fraction of the duration
// (<= 0 counts as 0.3). elasticOut passes 1 and swings back, elasticIn mirrors it.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
// elasticIn over the first half, elasticOut over the second; period as a fraction of a half.
float elasticInOut(float t, float period);

// A ball dropped on the floor: four hops of falling height. Never above 1.
float bounceIn(float t);
float bounceOut(float t);

}  // namespace eng::tween
