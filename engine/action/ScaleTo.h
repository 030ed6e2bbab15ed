#pragma once

#include "engine/action/Action.h"

namespace eng {

// Scales the node to the given x / y scale, in a straight line from its scale at the
// start. Scales set absolutely: of two scale actions running together the later wins.
// No reverse.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool initWithDuration(float duration, float scaleX, float scaleY);

protected:
    // The given x / y: the end scale here, the factor in ScaleBy.
    float _argX = 1;
    float _argY = 1;
    float _startX = 1;
    float _startY = 1;
    float _endX = 1;
    float _endY = 1;
};

}  // namespace eng
