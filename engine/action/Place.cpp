/*
 * Sets an absolute position in one update; a MoveBy running alongside takes the jump over as an
 * outside shift.
 */
#include "engine/action/Place.h"

#include "engine/scene/Node.h"

namespace eng {

Place* Place::create(const Vec2& position) { return createWith(&Place::initWithPosition, position); }

bool Place::initWithPosition(const Vec2& position) {
    _position = position;
    return true;
}

Place* Place::clone() const { return create(_position); }

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

}  // namespace eng
