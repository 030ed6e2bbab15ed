/*
 * Turns on the target's visibility on each update, or does nothing when there is no target.
 */
#include "engine/action/Show.h"

#include "engine/action/Hide.h"
#include "engine/scene/Node.h"

namespace eng {

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

}  // namespace eng
