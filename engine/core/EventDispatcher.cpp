/*
 * Registers touch and key listeners and hands events to them. A began touch or a key goes through
 * ordered(), which builds a front-to-back list from the registered listeners and the scene under
 * root. Listeners that claim a touch go into _claimed, and later phases use that list without
 * looking at the scene again, so a touch stays with its claimers wherever it moves. Callbacks may
 * remove listeners, so the dispatch loops walk retained copies and check _registered before
 * calling.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Assert.h"
#include "engine/core/EventListenerKeyboard.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Nodes in draw order (children with z < 0, the node, the other children), skipping
// invisible subtrees: the later a node comes, the more in front it is.
void collectDrawOrder(Node* node, std::vector<Node*>& out) {
    // Relies on getChildren() being sorted by z-order, since the first loop stops at the first
    // child at 0 or above. Children with z -2, 0 and 3 come out as -2, the node, 0, 3.
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectDrawOrder(children[i], out);
}

}  // namespace

template <typename L>
void EventDispatcher::addListener(std::vector<L*>& list, L* listener, Node* node, int priority) {
    ENG_ASSERT(listener && !listener->_registered, "listener is null or already registered");
    if (!listener || listener->_registered) return;
    listener->retain();
    listener->_registered = true;
    listener->_node = node;
    listener->_fixedPriority = priority;
    list.push_back(listener);
}

template <typename L>
void EventDispatcher::removeListener(std::vector<L*>& list, L* listener) {
    auto it = std::find(list.begin(), list.end(), listener);
    if (it == list.end()) return;
    list.erase(it);
    listener->_registered = false;
    listener->_node = nullptr;
    // Last, since this may drop the final reference and destroy the listener.
    listener->release();
}

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouch* listener, Node* node) {
    addListener(_touchListeners, listener, node, 0);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerKeyboard* listener, Node* node) {
    addListener(_keyListeners, listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerTouch* listener, int priority) {
    // Priority 0 marks scene-graph listeners. With no node to match, such a listener would fall
    // into no group in ordered() and never be called.
    ENG_ASSERT(priority != 0, "fixed priority 0 is the scene graph's");
    addListener(_touchListeners, listener, nullptr, priority);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListenerKeyboard* listener, int priority) {
    ENG_ASSERT(priority != 0, "fixed priority 0 is the scene graph's");
    addListener(_keyListeners, listener, nullptr, priority);
}

void EventDispatcher::removeEventListener(EventListenerTouch* listener) {
    // A claim holds its own reference besides the list's. Giving it back first leaves the list's
    // reference to keep a registered listener alive until removeListener().
    auto claimed = std::find(_claimed.begin(), _claimed.end(), listener);
    if (claimed != _claimed.end()) {
        _claimed.erase(claimed);
        listener->release();
    }
    removeListener(_touchListeners, listener);
}

void EventDispatcher::removeEventListener(EventListenerKeyboard* listener) { removeListener(_keyListeners, listener); }

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Fixed-priority listeners have a null _node, so a null target would match and remove them
    // all.
    if (!node) return;
    // Collected first because removeEventListener() erases from the list being walked.
    std::vector<EventListenerTouch*> touches;
    for (EventListenerTouch* l : _touchListeners)
        if (l->_node == node) touches.push_back(l);
    for (EventListenerTouch* l : touches) removeEventListener(l);
    std::vector<EventListenerKeyboard*> keys;
    for (EventListenerKeyboard* l : _keyListeners)
        if (l->_node == node) keys.push_back(l);
    for (EventListenerKeyboard* l : keys) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    releaseClaimed();
    while (!_touchListeners.empty()) removeListener(_touchListeners, _touchListeners.back());
    while (!_keyListeners.empty()) removeListener(_keyListeners, _keyListeners.back());
    // The touch in progress ends without a cancelled callback, and its later phases are ignored.
    _touchActive = false;
}

// The listeners that hear an event now, front to back: negative fixed priorities, then
// scene-graph listeners of running visible nodes from the front-most node backwards (a
// node's later listeners first), then positive fixed priorities.
template <typename L>
std::vector<L*> EventDispatcher::ordered(const std::vector<L*>& listeners, Node* root) const {
    // Fixed priorities 4, -1 and -7 with a button drawn over a background give -7, -1, button,
    // background, 4. The stable sorts keep equal fixed priorities in the order they were added.
    std::vector<L*> before, after, graph;
    for (L* l : listeners) {
        if (!l->isEnabled() || l->_fixedPriority == 0) continue;
        (l->_fixedPriority < 0 ? before : after).push_back(l);
    }
    auto byPriority = [](const L* a, const L* b) { return a->_fixedPriority < b->_fixedPriority; };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    if (root) {
        std::vector<Node*> order;
        collectDrawOrder(root, order);
        for (auto node = order.rbegin(); node != order.rend(); ++node) {
            if (!(*node)->isRunning()) continue;
            for (auto l = listeners.rbegin(); l != listeners.rend(); ++l)
                if ((*l)->_node == *node && (*l)->isEnabled()) graph.push_back(*l);
        }
    }
    before.insert(before.end(), graph.begin(), graph.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void EventDispatcher::dispatch(const InputEvent& event, Node* root) {
    switch (event.type) {
        case InputEvent::Type::TOUCH_BEGAN:
            if (_enabled) touchBegan(event, root);
            break;
        case InputEvent::Type::TOUCH_MOVED:
        case InputEvent::Type::TOUCH_ENDED:
        case InputEvent::Type::TOUCH_CANCELLED:
            // Not held back by _enabled, so a touch claimed before the dispatcher was disabled can
            // still finish and give up its claims.
            touchFollowUp(event);
            break;
        case InputEvent::Type::KEY_PRESSED:
        case InputEvent::Type::KEY_RELEASED:
            if (_enabled) key(event, root);
            break;
    }
}

void EventDispatcher::touchBegan(const InputEvent& event, Node* root) {
    // One touch is tracked at a time: a second begin first cancels the earlier touch, so its
    // claimers get a closing phase.
    if (_touchActive) cancelTouch();
    _touch.begin(++_nextTouchId, event.location);
    _touchActive = true;
    std::vector<EventListenerTouch*> listeners = ordered(_touchListeners, root);
    for (EventListenerTouch* l : listeners) l->retain();
    for (EventListenerTouch* l : listeners) {
        if (!l->_registered || !l->onTouchBegan) continue;
        if (!l->onTouchBegan(&_touch)) continue;
        // The claim outlasts the snapshot's reference, which is released below, so it needs its
        // own.
        l->retain();
        _claimed.push_back(l);
        if (l->isSwallowTouches()) break;
    }
    for (EventListenerTouch* l : listeners) l->release();
}

void EventDispatcher::touchFollowUp(const InputEvent& event) {
    if (!_touchActive) return;
    _touch.moveTo(event.location);
    // A copy, because a callback that removes its listener erases it from _claimed. The enabled
    // state is not checked here: a claimer disabled during the touch still gets the remaining
    // phases.
    std::vector<EventListenerTouch*> claimed = _claimed;
    for (EventListenerTouch* l : claimed) l->retain();
    for (EventListenerTouch* l : claimed) {
        if (!l->_registered) continue;
        if (event.type == InputEvent::Type::TOUCH_MOVED && l->onTouchMoved) l->onTouchMoved(&_touch);
        if (event.type == InputEvent::Type::TOUCH_ENDED && l->onTouchEnded) l->onTouchEnded(&_touch);
        if (event.type == InputEvent::Type::TOUCH_CANCELLED && l->onTouchCancelled) l->onTouchCancelled(&_touch);
    }
    for (EventListenerTouch* l : claimed) l->release();
    if (event.type != InputEvent::Type::TOUCH_MOVED) {
        releaseClaimed();
        _touchActive = false;
    }
}

void EventDispatcher::cancelTouch() {
    if (!_touchActive) return;
    // Takes the normal follow-up path with the touch's last location, so telling the claimers and
    // releasing the claims stay in one place.
    InputEvent cancel;
    cancel.type = InputEvent::Type::TOUCH_CANCELLED;
    cancel.location = _touch.getLocation();
    touchFollowUp(cancel);
}

void EventDispatcher::releaseClaimed() {
    std::vector<EventListenerTouch*> claimed;
    // Emptied before the releases, so code run by a listener's destruction no longer finds it in
    // _claimed.
    claimed.swap(_claimed);
    for (EventListenerTouch* l : claimed) l->release();
}

// The list is fixed before the first callback: a listener added by a callback waits for the next
// event, and one disabled by a callback is still called for this one.
void EventDispatcher::key(const InputEvent& event, Node* root) {
    std::vector<EventListenerKeyboard*> listeners = ordered(_keyListeners, root);
    for (EventListenerKeyboard* l : listeners) l->retain();
    bool pressed = event.type == InputEvent::Type::KEY_PRESSED;
    for (EventListenerKeyboard* l : listeners) {
        if (!l->_registered) continue;
        if (pressed && l->onKeyPressed) l->onKeyPressed(event.key);
        if (!pressed && l->onKeyReleased) l->onKeyReleased(event.key);
    }
    for (EventListenerKeyboard* l : listeners) l->release();
}

}  // namespace eng
