/*
 * Detaches the target from its parent in one update; clone has no settings to copy.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(true);
}

}  // namespace eng
