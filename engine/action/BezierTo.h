#pragma once

#include "engine/action/BezierBy.h"

namespace eng {

// Moves the node along a cubic Bezier path to `config.endPosition`, with control points
// given as positions in the parent; they are made relative when the action starts, so it
// stacks like BezierBy. No reverse.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

    bool initWithDuration(float duration, const BezierConfig& config);

private:
    BezierConfig _absolute;
};

}  // namespace eng
