#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace eng {

class Node;
class Touch;

// A single-touch listener. onTouchBegan returns true to claim the touch; only a claiming
// listener gets the touch's moved / ended / cancelled phases. A claiming listener that
// swallows stops the began phase from reaching listeners behind it.
class EventListenerTouch : public Ref {
public:
    ENG_CREATE_FUNC(EventListenerTouch)
    bool init() { return true; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _swallow = false;
    bool _enabled = true;
    bool _registered = false;
};

}  // namespace eng
