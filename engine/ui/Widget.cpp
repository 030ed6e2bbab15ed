/*
 * Gives scene nodes touch handling, clipping, content-driven sizing and cloning. While a
 * touch-enabled widget is running it holds a listener whose callbacks lead into the touch phases;
 * each accepted phase goes to the widget ancestors first and to the user's callbacks afterwards.
 * An ancestor can cancel the press in between, which turns the final ENDED into CANCELED. Hit
 * tests follow what is visible, including the clipping of ancestors. Cloning is a fixed sequence
 * of steps that derived kinds fill in through virtual methods.
 */
#include "engine/ui/Widget.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WidgetLookup.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

namespace {
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
}  // namespace

// The listener's callbacks capture `this`, so it must not stay registered after the widget is
// gone.
Widget::~Widget() { unregisterListener(); }

bool Widget::init() {
    if (!Node::init()) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Touch set-up

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    // Outside a running scene only the flag is stored; onEnter() registers the listener later.
    if (!isRunning()) return;
    if (enabled) registerListener();
    else unregisterListener();
}

void Widget::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

// A fresh listener every time: a Director reset may have dropped the previous one.
void Widget::registerListener() {
    unregisterListener();
    _listener = EventListenerTouch::create();
    // This reference belongs to the widget and is given back in unregisterListener().
    _listener->retain();
    _listener->setSwallowTouches(_swallowTouches);
    _listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    _listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    _listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    _listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    dispatcher().addEventListenerWithSceneGraphPriority(_listener, this);
}

void Widget::unregisterListener() {
    if (!_listener) return;
    dispatcher().removeEventListener(_listener);
    _listener->release();
    _listener = nullptr;
}

void Widget::onEnter() {
    Node::onEnter();
    if (_touchEnabled) registerListener();
}

void Widget::onExit() {
    unregisterListener();
    // With the listener gone no further phase arrives to clear the highlight.
    setHighlighted(false);
    Node::onExit();
}

void Widget::setBright(bool bright) {
    if (bright == _bright) return;
    _bright = bright;
    onBrightChanged();
    markDirty();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == _highlighted) return;
    _highlighted = highlighted;
    onHighlightChanged();
    markDirty();
}

// Touch phases

bool Widget::onTouchBegan(Touch* touch) {
    // A refused touch changes no state and is not reported to ancestors or callbacks.
    if (!_touchEnabled || !hitTest(touch->getLocation())) return false;
    // Reset before the ancestors hear of the touch, so that a cancel made during propagate() is
    // not lost.
    _pressCancelled = false;
    setHighlighted(true);
    propagate(TouchEventType::BEGAN, touch);
    dispatchTouchEvent(TouchEventType::BEGAN);
    return true;
}

// The parent hears a phase first: a scroll view that takes the drag over cancels the
// press before this widget decides whether it is still held.
void Widget::onTouchMoved(Touch* touch) {
    propagate(TouchEventType::MOVED, touch);
    // The highlight follows the finger out of the widget and back in, but a cancelled press does
    // not light up again.
    if (!_pressCancelled) setHighlighted(hitTest(touch->getLocation()));
    dispatchTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    propagate(TouchEventType::ENDED, touch);
    bool inside = !_pressCancelled && hitTest(touch->getLocation());
    setHighlighted(false);
    dispatchTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
    propagate(TouchEventType::CANCELED, touch);
    setHighlighted(false);
    dispatchTouchEvent(TouchEventType::CANCELED);
}

// Sends no event itself: the flag lasts until the next touch begins and makes onTouchEnded()
// report CANCELED.
void Widget::cancelPress() {
    _pressCancelled = true;
    setHighlighted(false);
}

// Handlers may remove the widget (closing a popup): the pool keeps it alive to the end of
// the frame, and copies of the callbacks survive a handler that replaces them.
void Widget::dispatchTouchEvent(TouchEventType type) {
    retain();
    autorelease();
    TouchCallback touchCallback = _touchCallback;
    if (touchCallback) touchCallback(this, type);
    // Read after the touch callback has run, so a click handler replaced there already applies to
    // this touch.
    ClickCallback clickCallback = _clickCallback;
    if (type == TouchEventType::ENDED && clickCallback) clickCallback(this);
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!_propagateTouches) return;
    if (Widget* parent = parentWidget()) parent->onDescendantTouch(type, this, touch);
}

void Widget::onDescendantTouch(TouchEventType type, Widget* sender, Touch* touch) {
    if (!_propagateTouches) return;
    // The sender stays the widget first touched, not this one, so that a container further up can
    // cancel the right press.
    if (Widget* parent = parentWidget()) parent->onDescendantTouch(type, sender, touch);
}

// Plain nodes in between are skipped, so a widget need not be a direct child to reach its
// container.
Widget* Widget::parentWidget() const {
    for (Node* node = getParent(); node; node = node->getParent())
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    return nullptr;
}

// Hit testing

bool Widget::isPointInContent(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return false;
    AffineTransform toWorld = getNodeToWorldTransform();
    float det = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
    // A transform with a zero scale on either axis has determinant 0 and no inverse, so nothing
    // can be hit.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
    return contentBox().containsPoint(toWorld.inverse().apply(worldPoint));
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    return ancestorsVisible() && isPointInContent(worldPoint) && insideClippingAncestors(worldPoint);
}

bool Widget::ancestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// Keeps a button that is scrolled out of its view from being pressed where it is not drawn. The
// walk starts at the parent because hitTest() has already checked this widget's own box.
bool Widget::insideClippingAncestors(const Vec2& worldPoint) const {
    for (const Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && widget->_clipping && !widget->isPointInContent(worldPoint)) return false;
    }
    return true;
}

// Size, colour, clipping

void Widget::setContentSize(const Size& size) {
    // An explicit size ends following, after which adaptContentSize() does nothing.
    _sizeFollowsContent = false;
    Node::setContentSize(size);
    onSizeChanged();
}

void Widget::adaptContentSize(const Size& size) {
    if (!_sizeFollowsContent) return;
    Node::setContentSize(size);
    onSizeChanged();
}

Rect Widget::contentBox() const { return Rect(0, 0, getContentSize().width, getContentSize().height); }

Color4B Widget::displayedColor4B() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

void Widget::setClippingEnabled(bool enabled) {
    _clipping = enabled;
    markDirty();
}

void Widget::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // An invisible widget needs no mask, so it takes the plain path as well.
    if (!_clipping || !isVisible()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    renderer.setSource(this);
    // The order matters: the content box is drawn as the mask, the mask is closed, the node and
    // its children are drawn within it, and the pop matches the push.
    renderer.pushStencil(1.0f, false);
    WidgetPicture::fill(renderer, toWorld, contentBox(), Color4B(255, 255, 255, 255));
    renderer.endStencilMask();
    Node::visit(renderer, parentToWorld);
    // Set again because clipping widgets visited in between name themselves as the source.
    renderer.setSource(this);
    renderer.popStencil();
}

// Lookups

Widget* Widget::getChildByNameRecursive(const std::string& name) const { return findWidget(this, name); }

Widget* Widget::getChildWidgetByName(const std::string& name) const { return findChildWidget(this, name); }

// Cloning

Widget* Widget::makeEmptyCopy() const { return Widget::create(); }

void Widget::copyKindSettings(const Widget*) {}

// Properties come first, so that children enter a copy already set up, and finishClone() last, for
// state that adding children could disturb. Returns null when no empty copy can be made.
Widget* Widget::clone() const {
    Widget* copy = makeEmptyCopy();
    if (!copy) return nullptr;
    copy->copyProperties(this);
    cloneChildrenInto(copy);
    copy->finishClone(this);
    return copy;
}

void Widget::copyProperties(const Widget* from) {
    // The flag is copied before the kind settings, which may adapt the size, and the base setter
    // is used because setContentSize() would clear it. The touch and click callbacks are not
    // copied here.
    _sizeFollowsContent = from->_sizeFollowsContent;
    Node::setContentSize(from->getContentSize());
    setAnchorPoint(from->getAnchorPoint());
    setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    setPosition(from->getPosition());
    setScale(from->getScaleX(), from->getScaleY());
    setRotation(from->getRotation());
    setVisible(from->isVisible());
    setCascadeColorEnabled(from->isCascadeColorEnabled());
    setCascadeOpacityEnabled(from->isCascadeOpacityEnabled());
    setColor(from->getColor());
    setOpacity(from->getOpacity());
    setName(from->getName());
    setTag(from->getTag());
    setLocalZOrder(from->getLocalZOrder());
    setTouchEnabled(from->_touchEnabled);
    setBright(from->_bright);
    setSwallowTouches(from->_swallowTouches);
    _propagateTouches = from->_propagateTouches;
    _clipping = from->_clipping;
    copyKindSettings(from);
    // The base setter above does not call this hook; it runs now so that it sees the copied kind
    // settings.
    onSizeChanged();
}

void Widget::cloneChildrenInto(Widget* copy) const {
    // Reads from the content parent, which for a scroll view is the inner container; the copy's
    // own addChild() puts each clone in the matching place. Children that are not widgets are left
    // out.
    for (Node* child : getContentParent()->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget) continue;
        if (Widget* childCopy = widget->clone()) copy->addChild(childCopy, widget->getLocalZOrder());
    }
}

}  // namespace eng
