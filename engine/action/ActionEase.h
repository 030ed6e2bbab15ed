#pragma once

#include "engine/action/Action.h"

namespace eng {

// Plays an inner interval action along an easing curve: update(t) hands the inner action
// ease(t), so the ease lasts as long as the inner action and may push it past its ends
// (elastic, back). The ease retains its inner action. reverse() is the mirrored ease
// around the inner action's reverse, or null when the inner action has none.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return _inner; }

    // Builds an ease E around `inner` (null stays null) with E's extra settings.
    template <typename E, typename... Settings>
    static E* wrap(ActionInterval* inner, Settings... settings) {
        if (!inner) return nullptr;
        E* ease = new E();
        if (!ease->initWithAction(inner, settings...)) {
            delete ease;
            return nullptr;
        }
        ease->autorelease();
        return ease;
    }

    bool initWithAction(ActionInterval* inner);

protected:
    virtual float ease(float t) const = 0;
    ActionInterval* cloneInner() const { return _inner->clone(); }
    ActionInterval* reverseInner() const { return _inner->reverse(); }

    ActionInterval* _inner = nullptr;
};

}  // namespace eng
