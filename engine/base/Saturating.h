#pragma once

#include <climits>

namespace eng {

// Counts are 32-bit; a value worked out wider stops at the nearer limit instead of wrapping.
inline int saturatingInt(long long value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline int saturatingAdd(int a, int b) { return saturatingInt(static_cast<long long>(a) + b); }

}  // namespace eng
