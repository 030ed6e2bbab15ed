/*
 * Keeps the tree of nodes and carries transforms, colour, opacity and running state down it.
 * Adding a child retains it, gives it its displayed values and enters it if the parent is running;
 * removing it goes the other way and ends with the release. Sorting is lazy: changes clear a flag,
 * and the next reader that needs draw order sorts. Timers and actions live in the Director's
 * scheduler and action manager, keyed by the node, and start paused while it is not running. visit
 * walks the tree in draw order, multiplying transforms on the way.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Assert.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// One count for all parents, raised on each insertion. A node that is removed and added again gets
// a new, higher number, so it goes after its siblings of equal z.
unsigned long long nextInsertionIndex = 0;
// Not reset between frames, so a node visited later has the larger number until the count wraps.
unsigned int visitCounter = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
const std::string kUpdateKey = "__update";
}  // namespace

Node::Node() = default;

// A child may outlive this node if something else retains it, so its parent pointer is cleared
// before the release. The scheduler's update callback captures this node's address, so its timers
// have to go before the memory does.
Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    Director* director = Director::getInstance();
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() { return true; }

void Node::markDirty() { Director::getInstance()->markChanged(); }

void Node::makeFullScreen() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getVisibleSize());
}

void Node::setPosition(const Vec2& position) {
    if (position == _position) return;
    _position = position;
    markDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    markDirty();
}

// Worked out from the current size on each call, so resizing a node also moves its box about its
// position: with anchor 0.5, growing from 100 to 120 wide moves the left edge 10 further left at
// scale 1.
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchor = ignore;
    markDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    markDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    markDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }

void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    _rotation = degrees;
    markDirty();
}

void Node::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    markDirty();
}

// Colour and opacity

void Node::setColor(const Color3B& color) {
    _realColor = color;
    // White is the neutral factor: without a parent that cascades, the displayed colour equals the
    // node's own.
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    uint8_t parentOpacity = 255;
    if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

// The product is an int before the division, so it does not overflow a byte; the division rounds
// down, and 128 under a parent at 128 shows as 64. The hook runs before the children are updated.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    onOpacityChanged();
    markDirty();
    if (!_cascadeOpacity) return;
    for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    _displayedColor = Color3B(static_cast<uint8_t>(_realColor.r * parentColor.r / 255),
                              static_cast<uint8_t>(_realColor.g * parentColor.g / 255),
                              static_cast<uint8_t>(_realColor.b * parentColor.b / 255));
    onColorChanged();
    markDirty();
    if (!_cascadeColor) return;
    for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    // The children are updated when cascading is switched off too: a factor of 255 gives them back
    // their own opacity.
    for (Node* child : _children) child->updateDisplayedOpacity(enabled ? _displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    for (Node* child : _children) child->updateDisplayedColor(enabled ? _displayedColor : Color3B::WHITE);
}

// Children

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    _localZOrder = z;
    // This clears the parent's sorted flag and moves nothing yet, so several z changes in a row
    // cost one sort.
    if (_parent) _parent->childrenChanged();
    markDirty();
}

void Node::childrenChanged() { _childrenSorted = false; }

// Callable on a const node because the child list and its flag are mutable. It reorders the list
// in place, so iterators into it may point at other children afterwards.
void Node::sortAllChildren() const {
    if (_childrenSorted) return;
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        // Changing z keeps the insertion index. Of three nodes added in turn as A, B and C, with B
        // at z 1 and the others at 0, moving B to 0 puts it back between A and C, not at the end.
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_insertionIndex < b->_insertionIndex;
    });
    _childrenSorted = true;
}

// A reference to the live list, not a copy: adding or removing children while looping over it
// invalidates the loop's iterators.
const std::vector<Node*>& Node::getChildren() const {
    sortAllChildren();
    return _children;
}

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (child) insertChild(child, localZOrder, child->_tag, "", false);
}

void Node::addChild(Node* child, int localZOrder, int tag) { insertChild(child, localZOrder, tag, "", false); }

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) insertChild(child, localZOrder, child->_tag, name, true);
}

void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name, bool setName) {
    ENG_ASSERT(child != nullptr, "addChild of null");
    if (!child) return;
    ENG_ASSERT(child->_parent == nullptr, "addChild of a node that already has a parent");
    // A node has one parent at a time. One that already has a parent stays where it is, and the
    // call changes nothing.
    if (child->_parent) return;
    child->retain();
    child->_parent = this;
    child->_localZOrder = localZOrder;
    child->_tag = tag;
    if (setName) child->_name = name;
    child->_insertionIndex = ++nextInsertionIndex;
    _children.push_back(child);
    _childrenSorted = false;
    child->updateDisplayedOpacity(_cascadeOpacity ? _displayedOpacity : 255);
    child->updateDisplayedColor(_cascadeColor ? _displayedColor : Color3B::WHITE);
    // Entering comes after the parent, z, tag, name and displayed values are set, so the child's
    // onEnter can rely on them. If this node is not running, the child enters later with it, from
    // Node::onEnter.
    if (_running) child->onEnter();
    markDirty();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : _children)
        if (child->_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : _children)
        if (child->_name == name) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    detachChild(child, static_cast<size_t>(it - _children.begin()), cleanup);
}

// The child's onExit may add or sort this node's children (a leaving popup shows the
// screen's effects again), so its place is looked up again after it.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    // The parent pointer is still set during onExit and cleanup, so the child can reach its parent
    // from either.
    if (child->_running) child->onExit();
    if (cleanup) child->cleanup();
    child->_parent = nullptr;
    // The old index is kept if the child is still there; otherwise a search finds its new place.
    // If the search fails, the index equals the size and the erase is skipped.
    if (index >= _children.size() || _children[index] != child)
        index = static_cast<size_t>(std::find(_children.begin(), _children.end(), child) - _children.begin());
    if (index < _children.size()) _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    markDirty();
    // Last, because this may be the reference that keeps the child alive.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

// Working from the back means that an erase shifts no other children. The size is read anew each
// round, so a child added by another's onExit is removed as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) detachChild(_children.back(), _children.size() - 1, cleanup);
}

// Climbs to the root of the tree; the result is null when that root is not a Scene, as in a
// subtree not yet attached to one.
Scene* Node::getScene() const {
    const Node* node = this;
    while (node->_parent) node = node->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// Space conversion

AffineTransform Node::getNodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    // Rotation is clockwise in degrees, while cosine and sine turn anticlockwise with y upwards,
    // hence the minus. At 90 degrees the sine is -1, so the node's x axis points down in its
    // parent.
    float radians = -_rotation * static_cast<float>(M_PI) / 180.0f;
    float cosR = std::cos(radians);
    float sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * _scaleX;
    t.b = sinR * _scaleX;
    t.c = -sinR * _scaleY;
    t.d = cosR * _scaleY;
    // The anchor point of the content lands on the position; with the anchor ignored the
    // content's origin does, and it turns around the anchor all the same.
    Vec2 pivot = _ignoreAnchor ? _position + anchor : _position;
    // Chosen so that the anchor maps exactly to the pivot. For a 100 by 50 node with anchor 0.5,
    // scale 2 and no rotation, placed at (200, 100), the anchor is (50, 25) and the origin lands
    // at (200 - 100, 100 - 50) = (100, 50).
    t.tx = pivot.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = pivot.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // The parent's transform stands on the left because it applies after the child's. Pixel
    // snapping is left out here; visit alone does it.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// Lifecycle

void Node::onEnter() {
    // Set before the children enter, so that a child added or a timer started from one of their
    // onEnter calls counts this node as running.
    _running = true;
    resume();
    sortAllChildren();
    // A copy, since a child's onEnter may change the list. The test in the loop passes over
    // children that have since left this node or that insertChild has already entered.
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) child->onEnter();
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added from one of their onExit calls is not
    // entered.
    _running = false;
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : _children) child->cleanup();
}

void Node::pause() {
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// Timers

void Node::scheduleUpdate() {
    // The last argument starts the timer paused when the node is not running; resume, called from
    // onEnter, sets it going.
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, 0, !_running);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    scheduler().schedule(callback, this, interval, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    scheduler().scheduleOnce(callback, this, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler().unscheduleAllForTarget(this); }

// Actions

Action* Node::runAction(Action* action) {
    ENG_ASSERT(action != nullptr, "runAction of null");
    if (!action) return nullptr;
    // As with timers, an action given to a node that is not running waits for onEnter.
    actions().addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actions().removeAction(action); }

void Node::stopActionByTag(int tag) { actions().removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actions().removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actions().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return actions().getNumberOfRunningActionsInTarget(this); }

// Drawing

void Node::setSnapsToPixels(bool snaps) {
    if (_snapsToPixels == snaps) return;
    _snapsToPixels = snaps;
    markDirty();
}

bool Node::isHeldStill() const {
    // The climb stops at the first node that is not INHERITED, so a MOVING popup inside a HELD
    // screen moves on, and so do its descendants that set nothing.
    for (const Node* node = this; node; node = node->_parent)
        if (node->_stillness != Stillness::INHERITED) return node->_stillness == Stillness::HELD;
    return false;
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) return;
    AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    // A renderer that has drawn no frame yet knows no pixels: nothing to snap to.
    const Vec2 perUnit = _snapsToPixels ? Director::getInstance()->getPixelsPerUnit() : Vec2::ZERO;
    if (perUnit.x > 0 && perUnit.y > 0) {
        // With 2 pixels to a unit, 10.3 becomes 20.6, rounds to 21 and comes back as 10.5. The
        // children are handed this rounded transform, so they shift together with the node.
        toWorld.tx = std::round(toWorld.tx * perUnit.x) / perUnit.x;
        toWorld.ty = std::round(toWorld.ty * perUnit.y) / perUnit.y;
    }
    sortAllChildren();
    size_t i = 0;
    // Relies on the sort: the loop ends at the first child with z of 0 or more, and the second
    // loop goes on from the same index.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(renderer, toWorld);
    // Numbered after the children behind it and before those in front, so the numbers follow the
    // order of drawing.
    _orderOfArrival = ++visitCounter;
    // Set just before draw, because the children visited above have each named themselves as the
    // source.
    renderer.setSource(this);
    draw(renderer, toWorld);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng
