#include "engine/audio/sdl/MixLimiter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kFullScale = 32767.0f;
constexpr float kLoudest = kFullScale - 1;
}  // namespace

float MixLimiter::shape(float mixed) {
    const float level = std::fabs(mixed) / HEADROOM;
    if (level <= KNEE) return mixed / HEADROOM;
    const float room = 1.0f - KNEE;
    const float bent = KNEE + room * std::tanh((level - KNEE) / room);
    return std::copysign(bent, mixed);
}

// A float's tanh reaches 1 long before the curve does: the loudest sample stays one step
// below full scale.
void MixLimiter::apply(int16_t* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const float played = shape(static_cast<float>(samples[i]) / kFullScale) * kFullScale;
        samples[i] = static_cast<int16_t>(std::clamp(played, -kLoudest, kLoudest));
    }
}

}  // namespace eng
