#pragma once

#include <cstdint>

#include "engine/action/Action.h"

namespace eng {

// Changes the node's opacity (0..255) to `opacity`, in a straight line from its opacity
// at the start, rounded to the nearest step; eases that overshoot are clamped to 0..255.
// No reverse.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool initWithDuration(float duration, uint8_t opacity);

protected:
    uint8_t _to = 255;
    uint8_t _from = 255;
};

}  // namespace eng
