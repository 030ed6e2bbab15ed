#pragma once

#include "engine/action/ScaleTo.h"

namespace eng {

// Multiplies the node's scale by the given x / y factors over the duration, relative to
// its scale at the start. reverse() scales by the inverse factors; a zero factor has no
// inverse, and then reverse() is null.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

    bool initWithDuration(float duration, float factorX, float factorY);
};

}  // namespace eng
