#pragma once

#include <climits>

namespace eng {

// Counts are 32-bit; a sum that would wrap stops at the nearer limit instead.
inline int saturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    if (sum < INT_MIN) return INT_MIN;
    return static_cast<int>(sum);
}

}  // namespace eng
