#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace eng {

// A vertical scroll view: a panel that clips an inner container (a Layout, anchored at
// its bottom-left corner) and moves it up and down. Children added to the scroll view go
// into the inner container, and direct-child lookups look there.
//
// Vertical percent: 0 shows the top end of the inner container, 100 the bottom end. The
// inner container is at least as large as the view; a newly set inner size keeps the top
// end where it was, so a fresh view shows the top.
//
// Dragging: a drag that starts on the view or on a widget inside it (which propagates its
// touches here) moves the content with the finger once it has gone further than
// DRAG_THRESHOLD; the press of the widget it started on is then cancelled, so a button
// dragged over never reports ENDED. Released, the content glides on with the finger's
// speed and slows down (inertia). With bounce the content can be pulled past an end and
// springs back; without, it stops at the ends. Time is the scheduler's: a scroll over
// `seconds` ends exactly then.
//
// The scroll bar, a thin bar on the right edge while the content is taller than the view,
// can be hidden. Touch enabled and clipping from the start.
class ScrollView : public Layout {
public:
    static constexpr float DRAG_THRESHOLD = 15;

    ENG_CREATE_FUNC(ScrollView)
    bool init() override;

    Layout* getInnerContainer() const { return _inner; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getContentParent() override;

    void jumpToPercentVertical(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    // Moves there over `seconds`; attenuated, it slows down towards the end (cubic ease
    // out), otherwise at an even speed. Zero seconds jumps.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    // 0..100; 0 when the content is no taller than the view.
    float getScrolledPercentVertical() const;
    // True while an automatic scroll, inertia or spring-back moves the content.
    bool isScrolling() const { return _tween.active || _inertia; }
    void stopScroll();
    // Called each time the content has moved (a drag, a scroll, its glide or spring-back, a
    // jump), before the frame is drawn; a clone does not take it.
    void setMovedCallback(std::function<void()> callback) { _moved = std::move(callback); }

    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setInertiaScrollEnabled(bool enabled) { _inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return _inertiaEnabled; }
    void setScrollBarEnabled(bool enabled);
    bool isScrollBarEnabled() const { return _scrollBar; }

    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void onDescendantTouch(TouchEventType type, Widget* sender, Touch* touch) override;
    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;
    void finishClone(const Widget* from) override;
    void onSizeChanged() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // The inner container's y runs from minInnerY() (top end shown) to 0 (bottom end).
    float minInnerY() const;
    float innerY() const;
    void setInnerY(float y);

private:
    struct Tween {
        bool active = false;
        bool attenuated = false;
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };
    struct Sample {
        float time;
        float y;
    };

    float yForPercent(float percent) const;
    float localY(Touch* touch) const;
    void beginDrag(Touch* touch);
    void moveDrag(Touch* touch, Widget* sender);
    void endDrag();
    float releaseSpeed() const;
    float resisted(float y) const;
    void startTween(float to, float seconds, bool attenuated);
    void advanceTween(float dt);
    void advanceInertia(float dt);
    void springBackIfOut();
    void drawScrollBar(Renderer& renderer, const AffineTransform& nodeToWorld) const;

    Layout* _inner = nullptr;
    Tween _tween;
    std::vector<Sample> _samples;
    float _clock = 0;
    float _velocity = 0;
    float _touchStartY = 0;
    float _innerStartY = 0;
    bool _touching = false;
    bool _dragging = false;
    bool _inertia = false;
    bool _bounce = false;
    bool _inertiaEnabled = true;
    bool _scrollBar = true;
    std::function<void()> _moved;
};

}  // namespace eng
