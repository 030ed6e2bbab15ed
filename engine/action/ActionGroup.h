#pragma once

#include <vector>

#include "engine/action/Action.h"

namespace eng {

// The parts shared by Sequence and Spawn: a list of timed actions, retained for the
// group's lifetime. Null parts are a programming error and are skipped.
class ActionGroup : public ActionInterval {
public:
    ~ActionGroup() override;

protected:
    void takeParts(const std::vector<FiniteTimeAction*>& actions);
    std::vector<FiniteTimeAction*> cloneParts() const;

    std::vector<FiniteTimeAction*> _parts;
};

}  // namespace eng
