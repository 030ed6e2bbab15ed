#pragma once

#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Touch.h"

namespace eng {

class EventListenerKeyboard;
class EventListenerTouch;
class Node;

// Delivers input to listeners. Scene-graph listeners belong to a node and hear events only
// while that node is running and it and all its ancestors are visible; among them the
// front-most node (drawn last) comes first. Fixed-priority listeners come before all
// scene-graph listeners when their priority is negative and after them when positive,
// lower numbers first. The dispatcher retains its listeners; a node's listeners are
// removed when the node is destroyed.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListenerTouch* listener, Node* node);
    void addEventListenerWithSceneGraphPriority(EventListenerKeyboard* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListenerTouch* listener, int priority);
    void addEventListenerWithFixedPriority(EventListenerKeyboard* listener, int priority);
    void removeEventListener(EventListenerTouch* listener);
    void removeEventListener(EventListenerKeyboard* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();

    // While disabled (during a scene transition) no event is delivered.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    // Delivers one event to the listeners, with `root` as the running scene.
    void dispatch(const InputEvent& event, Node* root);
    // Ends a claimed touch with the cancelled phase (for example when the scene changes).
    void cancelTouch();
    bool isTouchActive() const { return _touchActive; }
    size_t listenerCount() const { return _touchListeners.size() + _keyListeners.size(); }

private:
    template <typename L>
    static void addListener(std::vector<L*>& list, L* listener, Node* node, int priority);
    template <typename L>
    static void removeListener(std::vector<L*>& list, L* listener);
    template <typename L>
    std::vector<L*> ordered(const std::vector<L*>& listeners, Node* root) const;
    void touchBegan(const InputEvent& event, Node* root);
    void touchFollowUp(const InputEvent& event);
    void key(const InputEvent& event, Node* root);
    void releaseClaimed();

    std::vector<EventListenerTouch*> _touchListeners;
    std::vector<EventListenerKeyboard*> _keyListeners;
    std::vector<EventListenerTouch*> _claimed;
    Touch _touch;
    int _nextTouchId = 0;
    bool _touchActive = false;
    bool _enabled = true;
};

}  // namespace eng
