#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/Node.h"

namespace eng {

class EventListenerTouch;
class Touch;

// The base of every UI element a layout file describes (kind "Node" makes a bare one).
//
// Touch: only a touch-enabled widget takes touches. It then registers its own single-touch
// listener (scene-graph priority, swallowing by default) while it is running, claims a
// touch that begins on it (see hitTest; a widget without a size is never hit) and reports
// the phases to its touch callback: BEGAN, MOVED, then ENDED when the finger is lifted
// inside it or CANCELED when it is lifted outside, when the platform cancels the touch, or
// when a parent scroll view took the touch over for a drag. The click callback follows an ENDED.
//
// Bright / dim is the widget's look only: a dim widget still reports touches, and the
// game's handlers check isBright() before acting.
//
// Touches also go to the nearest ancestor widget (onDescendantTouch) while propagation
// is on, which is how a button inside a scroll view lets a drag scroll it.
//
// Children: widgets enable cascading colour and opacity, so fading or tinting a panel
// fades or tints what it holds. The content size follows the widget's picture or text
// until it is set explicitly; after that pictures are stretched over the set size.
//
// clone(): a deep copy of the widget and its widget children with every property,
// including names and tags (rows cloned from a template are looked up by name), but not
// the touch and click callbacks, running actions or timers, nor plain nodes that code
// added below it.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;
    // Buttons act on the touch that ends on them, never on its other phases.
    static bool released(TouchEventType type) { return type == TouchEventType::ENDED; }

    ENG_CREATE_FUNC(Widget)
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    void setBright(bool bright);
    bool isBright() const { return _bright; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    void setPropagateTouchEvents(bool propagate) { _propagateTouches = propagate; }
    bool isPropagateTouchEvents() const { return _propagateTouches; }
    // Replaces the earlier callback; an empty one removes it.
    void addTouchEventListener(TouchCallback callback) { _touchCallback = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { _clickCallback = std::move(callback); }
    // Held by a touch that is over it now.
    bool isHighlighted() const { return _highlighted; }

    // True when the world point lies in the content box (through the node-to-world
    // transform), the widget and all its ancestors are visible, and every clipping
    // ancestor widget contains the point too. A widget squashed to nothing (scale 0) is
    // never hit.
    bool hitTest(const Vec2& worldPoint) const;
    // The content box test alone.
    bool isPointInContent(const Vec2& worldPoint) const;
    // Clips what is drawn below it to its content box (and its children's hit tests).
    void setClippingEnabled(bool enabled);
    bool isClippingEnabled() const { return _clipping; }

    Widget* clone() const;
    // Name lookups: anywhere below (depth first, draw order) / among the direct children.
    Widget* getChildByNameRecursive(const std::string& name) const;
    Widget* getChildWidgetByName(const std::string& name) const;
    // Where this widget's children live: the widget itself, or a scroll view's inner
    // container.
    virtual Node* getContentParent() { return this; }
    const Node* getContentParent() const { return const_cast<Widget*>(this)->getContentParent(); }

    // Sets the size explicitly: it no longer follows the picture or text.
    void setContentSize(const Size& size) override;
    bool isSizeFollowingContent() const { return _sizeFollowsContent; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // A descendant widget's touch phase. The default hands it on to the next ancestor
    // widget while this one propagates; scroll views act on it.
    virtual void onDescendantTouch(TouchEventType type, Widget* sender, Touch* touch);
    // Ends the current press without an ENDED: the release reports CANCELED.
    void cancelPress();

    ~Widget() override;

protected:
    // A new, empty widget of the same kind (autoreleased).
    virtual Widget* makeEmptyCopy() const;
    // Copies the kind's own settings; called after the common ones.
    virtual void copyKindSettings(const Widget* from);
    virtual void onHighlightChanged() {}
    virtual void onBrightChanged() {}
    virtual void onSizeChanged() {}
    // Adds clones of the widget children to the copy.
    virtual void cloneChildrenInto(Widget* copy) const;
    // Runs on the copy once its children are in (a scroll view restores its offset).
    virtual void finishClone(const Widget*) {}

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    // Resizes from the widget's picture or text unless the size was set explicitly.
    void adaptContentSize(const Size& size);
    Color4B displayedColor4B() const;
    Rect contentBox() const;
    // The nearest ancestor that is a widget, or null.
    Widget* parentWidget() const;
    void dispatchTouchEvent(TouchEventType type);

private:
    void copyProperties(const Widget* from);
    void registerListener();
    void unregisterListener();
    void setHighlighted(bool highlighted);
    void propagate(TouchEventType type, Touch* touch);
    bool ancestorsVisible() const;
    bool insideClippingAncestors(const Vec2& worldPoint) const;

    EventListenerTouch* _listener = nullptr;
    TouchCallback _touchCallback;
    ClickCallback _clickCallback;
    bool _touchEnabled = false;
    bool _bright = true;
    bool _swallowTouches = true;
    bool _propagateTouches = true;
    bool _highlighted = false;
    bool _pressCancelled = false;
    bool _clipping = false;
    bool _sizeFollowsContent = true;
};

}  // namespace eng
