#pragma once

#include "engine/base/Ref.h"

namespace eng {

class Node;

// A timed change of a node, run by the ActionManager.
//
// startWithTarget() is called when the action starts on a node; values of "by" actions are
// relative to the node's value at that moment, "to" actions compute their change then.
// step(dt) advances by dt seconds; update(t) applies progress t in [0, 1]. stop() detaches
// the action from its target. An action is owned by the manager while it runs and
// retains its target; stopping a node's actions (removeFromParent with cleanup, or
// stopAllActions) releases them, so a removed node is freed no sooner than the end of the
// frame and never touched after.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const { return true; }
    virtual void step(float dt);
    virtual void update(float t);
    // A new action with the same settings, not started (autoreleased).
    virtual Action* clone() const = 0;
    // The reverse action (autoreleased), or null where reversing has no meaning.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    void setTarget(Node* target) { _target = target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a duration in seconds. clone() and reverse() keep the kind, so
// sequences and eases can hold the results without casts.
class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }

protected:
    float _duration = 0;
};

// An action that lasts a duration. step() accumulates elapsed time and calls update() with
// elapsed / duration clamped to [0, 1]; the action is done once elapsed >= duration, and
// its last update is exactly update(1). A zero duration finishes on its first step.
class ActionInterval : public FiniteTimeAction {
public:
    // Frame deltas add up with rounding error; an action whose elapsed time is this close
    // to its duration has ended, so a 0.2 s action ends after exactly 12 frames of 1/60 s.
    static constexpr float END_TOLERANCE = 1e-5f;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return _elapsed; }

protected:
    float _elapsed = 0;
    bool _firstTick = true;
};

// An action that happens at once: its first step calls update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    bool _done = false;
};

}  // namespace eng
