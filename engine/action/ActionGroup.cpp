/*
 * Holds one reference to each part from takeParts until the destructor, and clones the list part
 * by part.
 */
#include "engine/action/ActionGroup.h"

#include "engine/base/Assert.h"

namespace eng {

ActionGroup::~ActionGroup() {
    for (FiniteTimeAction* part : _parts) part->release();
}

void ActionGroup::takeParts(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* action : actions) {
        ENG_ASSERT(action != nullptr, "null action in a sequence or spawn");
        // Skipping null keeps it out of _parts, whose loops in the destructor and cloneParts
        // dereference without a check.
        if (!action) continue;
        action->retain();
        _parts.push_back(action);
    }
}

std::vector<FiniteTimeAction*> ActionGroup::cloneParts() const {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* part : _parts) copies.push_back(part->clone());
    return copies;
}

}  // namespace eng
