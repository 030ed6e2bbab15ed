/*
 * Plain functions from progress to eased progress, without any state. Most of the variety comes
 * from two helpers: one mirrors a curve through the centre, the other joins an in and an out form
 * at half time. Formulas that would miss 0 or 1 slightly at an end return that end directly.
 */
#include "engine/action/TweenFunction.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::tween {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kDefaultPeriod = 0.3f;

float unit(float t) { return std::clamp(t, 0.0f, 1.0f); }
// A rate of 0 would make pow give 1 at t = 0, so the curve would not start at 0.
float positiveRate(float rate) { return rate > 0 ? rate : 1.0f; }
float mirror(float (*in)(float), float t) { return 1 - in(1 - t); }

// Runs `in` over the first half and its mirror over the second.
template <typename In, typename Out>
float inOut(float t, In in, Out out) {
    // With exponentialIn, t = 0.25 gives 0.5 * in(0.5) = 0.015625. The halves meet at 0.5 because
    // in(1) is 1 and out(0) is 0.
    if (t < 0.5f) return 0.5f * in(t * 2);
    return 0.5f + 0.5f * out(t * 2 - 1);
}
}  // namespace

float linear(float t) { return t; }

float easeIn(float t, float rate) { return std::pow(unit(t), positiveRate(rate)); }

float easeOut(float t, float rate) { return 1 - easeIn(1 - t, rate); }

float easeInOut(float t, float rate) {
    return inOut(t, [rate](float u) { return easeIn(u, rate); }, [rate](float u) { return easeOut(u, rate); });
}

float quadraticIn(float t) { return t * t; }

float quadraticOut(float t) { return mirror(quadraticIn, t); }

float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }

float sineOut(float t) { return std::sin(t * kPi / 2); }

float sineInOut(float t) { return 0.5f * (1 - std::cos(t * kPi)); }

float exponentialIn(float t) { return t <= 0 ? 0.0f : std::pow(2.0f, 10 * (t - 1)); }

// The formula alone would stop at 1 - 2^-10, about 0.999.
float exponentialOut(float t) { return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t); }

float exponentialInOut(float t) { return inOut(t, exponentialIn, exponentialOut); }

// Negative until t passes about 0.63; at t = 0.5 it is about -0.088.
float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

float backOut(float t) { return mirror(backIn, t); }

float elasticOut(float t, float period) {
    // At t = 1 the decaying swing still has a size of 2^-10, so the ends are answered without it.
    if (t <= 0 || t >= 1) return unit(t);
    float p = period > 0 ? period : kDefaultPeriod;
    // Starting the sine a quarter period late makes the curve leave 0 at once.
    return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
}

float elasticIn(float t, float period) { return 1 - elasticOut(1 - t, period); }

float elasticInOut(float t, float period) {
    return inOut(t, [period](float u) { return elasticIn(u, period); },
                 [period](float u) { return elasticOut(u, period); });
}

float bounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float w = 2.75f;
    float y;
    // Each branch is a parabola reaching 1 at its ends: 7.5625 * (1 / 2.75)^2 = 1. The later ones
    // are centred on their lowest points, 0.75, 0.9375 and 0.984375.
    if (t < 1 / w) {
        y = k * t * t;
    } else if (t < 2 / w) {
        t -= 1.5f / w;
        y = k * t * t + 0.75f;
    } else if (t < 2.5f / w) {
        t -= 2.25f / w;
        y = k * t * t + 0.9375f;
    } else {
        t -= 2.625f / w;
        y = k * t * t + 0.984375f;
    }
    // The hops touch 1 at their ends; rounding must not lift them above it.
    return std::min(y, 1.0f);
}

float bounceIn(float t) { return mirror(bounceOut, t); }

}  // namespace eng::tween
