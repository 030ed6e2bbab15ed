#pragma once

#include "engine/action/Action.h"

namespace eng {

// Removes the node from its parent with cleanup, which stops all of its actions, this one
// and the sequence around it included; nothing after it in that sequence runs. The node
// stays valid until the frame's autorelease pool drains and is freed then unless someone
// else holds it. A node without a parent is left alone. No reverse.
class RemoveSelf : public ActionInstant {
public:
    ENG_CREATE_FUNC(RemoveSelf)
    bool init() { return true; }
    RemoveSelf* clone() const override;
    void update(float t) override;
};

}  // namespace eng
