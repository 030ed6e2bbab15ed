#pragma once

#include "engine/action/JumpBy.h"

namespace eng {

// Jumps the node to `position`: a JumpBy whose delta is computed when the action starts.
// Stacks like JumpBy. No reverse.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);

private:
    Vec2 _endPosition;
};

}  // namespace eng
