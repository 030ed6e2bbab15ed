#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Puts the node at `position` at once. No reverse.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

    bool initWithPosition(const Vec2& position);

private:
    Vec2 _position;
};

}  // namespace eng
