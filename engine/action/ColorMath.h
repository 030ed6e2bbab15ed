#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// A colour or opacity channel at progress t between two values, rounded and kept in 0..255
// when an ease overshoots.
inline uint8_t lerpChannel(uint8_t from, uint8_t to, float t) {
    float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

}  // namespace eng
