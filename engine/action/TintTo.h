#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Changes the node's colour to `color`, each channel in a straight line from the colour at
// the start, rounded; eases that overshoot are clamped to 0..255. No reverse.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool initWithDuration(float duration, const Color3B& color);

private:
    Color3B _to;
    Color3B _from;
};

}  // namespace eng
