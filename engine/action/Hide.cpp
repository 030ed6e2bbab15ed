/*
 * Switches visibility off in a single update; it holds no settings, so clone is just a fresh Hide.
 */
#include "engine/action/Hide.h"

#include "engine/action/Show.h"
#include "engine/scene/Node.h"

namespace eng {

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

}  // namespace eng
