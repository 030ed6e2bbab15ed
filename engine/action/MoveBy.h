#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves the node by `delta` over the duration, relative to where it is at the start.
// Moves stack: each update first takes over whatever other actions (or code) moved the
// node since this action's last update, so two MoveBy running together add up, and so do
// MoveBy, JumpBy and BezierBy (and their "to" forms). reverse() moves by -delta.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool initWithDuration(float duration, const Vec2& delta);

protected:
    // Where the path is at progress t, relative to its start.
    virtual Vec2 offsetAt(float t) const { return _delta * t; }

    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

}  // namespace eng
