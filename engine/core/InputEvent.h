#pragma once

#include "engine/base/Geometry.h"
#include "engine/core/KeyCode.h"

namespace eng {

// One input event as the platform queues it. Touch locations are in design coordinates.
struct InputEvent {
    enum class Type { TOUCH_BEGAN, TOUCH_MOVED, TOUCH_ENDED, TOUCH_CANCELLED, KEY_PRESSED, KEY_RELEASED };
    Type type = Type::TOUCH_BEGAN;
    Vec2 location;
    KeyCode key = KeyCode::KEY_NONE;
};

}  // namespace eng
