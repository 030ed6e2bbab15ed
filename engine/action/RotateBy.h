#pragma once

#include "engine/action/Action.h"

namespace eng {

// Turns the node by `degrees` (clockwise positive) over the duration, relative to its
// rotation at the start; the angle is not wrapped, so 720 makes two full turns. Sets the
// rotation absolutely (no stacking with other rotations). reverse() turns by -degrees.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool initWithDuration(float duration, float degrees);

private:
    float _degrees = 0;
    float _start = 0;
};

}  // namespace eng
