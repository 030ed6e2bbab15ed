#pragma once

#include "engine/action/MoveBy.h"

namespace eng {

// Moves the node to `position`: a MoveBy whose delta is computed when the action starts.
// It stacks like MoveBy, so a MoveBy running alongside shifts where it ends. No reverse.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    bool initWithDuration(float duration, const Vec2& position);

private:
    Vec2 _endPosition;
};

}  // namespace eng
