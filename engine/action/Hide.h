#pragma once

#include "engine/action/Action.h"

namespace eng {

// Makes the node invisible at once. reverse() is Show.
class Hide : public ActionInstant {
public:
    ENG_CREATE_FUNC(Hide)
    bool init() { return true; }
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float t) override;
};

}  // namespace eng
