/*
 * Holds one touch as an id and three points. begin() sets the three alike, so a new touch has a
 * zero delta, and getDelta() then covers the latest moveTo() alone.
 */
#pragma once

#include "engine/base/Geometry.h"

namespace eng {

// The single touch, in design coordinates (origin bottom left, y up).
class Touch {
public:
    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    void begin(int id, const Vec2& location) {
        _id = id;
        _start = _previous = _location = location;
    }
    void moveTo(const Vec2& location) {
        // Kept before the new point overwrites it, else the delta would be zero.
        _previous = _location;
        _location = location;
    }

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace eng
