#pragma once

#include "engine/action/Action.h"

namespace eng {

// Makes the node visible at once. reverse() is Hide.
class Show : public ActionInstant {
public:
    ENG_CREATE_FUNC(Show)
    bool init() { return true; }
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace eng
