#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/core/KeyCode.h"

namespace eng {

class Node;

// Key listener. Every enabled listener of a running, visible node (or with a fixed
// priority) gets each key event; there is no claiming.
class EventListenerKeyboard : public Ref {
public:
    ENG_CREATE_FUNC(EventListenerKeyboard)
    bool init() { return true; }

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _enabled = true;
    bool _registered = false;
};

}  // namespace eng
