#pragma once

#include "engine/action/BezierConfig.h"
#include "engine/action/MoveBy.h"

namespace eng {

// Moves the node along a cubic Bezier path whose control points and end are relative to
// where it is at the start. Stacks with other moves like MoveBy. reverse() runs the same
// curve backwards from the end point.
class BezierBy : public MoveBy {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

    bool initWithDuration(float duration, const BezierConfig& config);

protected:
    Vec2 offsetAt(float t) const override;

    BezierConfig _config;
};

}  // namespace eng
