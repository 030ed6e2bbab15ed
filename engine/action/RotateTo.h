#pragma once

#include "engine/action/Action.h"

namespace eng {

// Turns the node to `degrees` the short way round: the turn is the difference to the
// node's rotation at the start wrapped into (-180, 180], so a half turn goes clockwise.
// The node ends with its rotation exactly `degrees`; at the start its rotation is
// renumbered by whole turns to lie within 180 of that (same look, e.g. 350 reads as -10
// on the way to 0). No reverse.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    bool initWithDuration(float duration, float degrees);

private:
    float _end = 0;
    float _turn = 0;
};

}  // namespace eng
