/*
 * Adds a vertical parabola to MoveBy's straight path by overriding offsetAt; start tracking and
 * stacking stay in the base.
 */
#include "engine/action/JumpBy.h"

#include <algorithm>
#include <cmath>

namespace eng {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createWith(&JumpBy::initWithDuration, duration, delta, height, jumps);
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    _height = height;
    _jumps = std::max(jumps, 0);
    return MoveBy::initWithDuration(duration, delta);
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }

JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

Vec2 JumpBy::offsetAt(float t) const {
    // Progress within the current hop; each hop is the parabola 4h u (1 - u).
    float hop = t * static_cast<float>(_jumps);
    float u = hop - std::floor(hop);
    // With 2 jumps, t = 0.25 gives u = 0.5, the full height; at t = 1 hop is 2, so u is 0 and only
    // delta remains.
    return _delta * t + Vec2(0, _height * 4 * u * (1 - u));
}

}  // namespace eng
