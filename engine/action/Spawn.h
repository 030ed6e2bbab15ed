#pragma once

#include <cstddef>
#include <vector>

#include "engine/action/ActionGroup.h"

namespace eng {

// Runs actions together, all starting with the spawn; lasts as long as the longest. A
// shorter part gets its end (update(1)) once its own duration has passed and is left
// alone after that; instant parts fire once on the first update. The longest parts follow
// an ease past the end. If a part removes the node or stops its actions, the spawn stops
// at once. reverse() runs every reversed part so that it ends with the spawn (shorter ones
// wait first), the exact mirror; null if any part has no reverse.
class Spawn : public ActionGroup {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create(std::vector<FiniteTimeAction*>{first, more...});
    }

    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

private:
    void updatePart(std::size_t index, float t);

    std::vector<bool> _finished;
};

}  // namespace eng
