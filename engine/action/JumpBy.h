#pragma once

#include "engine/action/MoveBy.h"

namespace eng {

// Moves the node by `delta` in `jumps` equal parabolic hops `height` high (up is +y),
// relative to where it is at the start; lands exactly on start + delta. Stacks with other
// moves like MoveBy. jumps <= 0 makes a straight move. reverse() jumps back by -delta.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);

protected:
    Vec2 offsetAt(float t) const override;

    float _height = 0;
    int _jumps = 0;
};

}  // namespace eng
