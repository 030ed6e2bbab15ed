/*
 * Scrolls a single inner container vertically inside a clipped view, by finger, by inertia, by
 * timed tween or by a jump. Children added to the view go into that container, and scrolling
 * changes only its y, which rests between minInnerY() (top of the content shown) and 0 (bottom
 * shown). A touch, on the view itself or passed up from a child, runs through beginDrag(),
 * moveDrag() and endDrag(); the release starts inertia or a spring back, which update() then
 * advances. Tween and inertia do not run together, and a new touch or jump stops both.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/TweenFunction.h"
#include "engine/render/Renderer.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

namespace {
// Absorbs rounding in the summed frame times, so a tween does not need one more frame to finish.
constexpr float kEndTolerance = 1e-5f;
// Inertia: the speed decays as e^(-t / tau); below kStopSpeed units/s it stops.
constexpr float kInertiaTau = 0.35f;
// At 60 frames a second the speed keeps about 66% per frame past an end, against about 95% inside.
constexpr float kOvershootTau = 0.04f;
constexpr float kStopSpeed = 10;
// Seconds of drag, counted back from the last sample, that set the release speed.
constexpr float kSpeedWindow = 0.1f;
constexpr float kSpringBackSeconds = 0.3f;
constexpr float kPullResistance = 0.5f;
constexpr float kBarWidth = 6;
constexpr float kBarMargin = 4;
constexpr float kBarMinHeight = 20;
constexpr Color4B kBarColor{52, 65, 65, 150};
}  // namespace

bool ScrollView::init() {
    if (!Layout::init()) return false;
    _inner = Layout::create();
    if (!_inner) return false;
    // Node::addChild() is named because this class's own addChild() would put the container inside
    // itself.
    Node::addChild(_inner, 0);
    setTouchEnabled(true);
    setClippingEnabled(true);
    return true;
}

Node* ScrollView::getContentParent() { return _inner; }

// Children go into the inner container.

void ScrollView::addChild(Node* child, int localZOrder) { _inner->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { _inner->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    _inner->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container itself is a child of the view, not of the container, so it takes the other
    // branch, as does null.
    if (child && child->getParent() == _inner) _inner->removeChild(child, cleanup);
    else Layout::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _inner->removeAllChildrenWithCleanup(cleanup); }

// Geometry

const Size& ScrollView::getInnerContainerSize() const { return _inner->getContentSize(); }

// Keeps the content's top edge in place while the height changes, then clamps. With a view 400
// high, growing from 400 to 1000 at y 0 has the top at 400, so y becomes -600 and the top of the
// content still shows.
void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // Computed before the container is resized, because onSizeChanged() passes a reference to the
    // container's own size.
    Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    float top = innerY() + _inner->getContentSize().height;
    _inner->setContentSize(fitted);
    setInnerY(std::clamp(top - fitted.height, minInnerY(), 0.0f));
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The test covers a size change that comes before init() has made the container. Refitting
    // keeps the container at least as large as the view.
    if (_inner) setInnerContainerSize(_inner->getContentSize());
}

float ScrollView::minInnerY() const {
    // Never above 0, even when the content is shorter than the view; std::clamp needs its lower
    // bound not to exceed the upper one.
    return std::min(0.0f, getContentSize().height - _inner->getContentSize().height);
}

float ScrollView::innerY() const { return _inner->getPositionY(); }

// Scrolling goes through here so that the `_moved` callback hears of each step, those of tweens
// and inertia included.
void ScrollView::setInnerY(float y) {
    _inner->setPosition(0, y);
    if (_moved) _moved();
}

float ScrollView::yForPercent(float percent) const {
    // NaN is tested first because std::clamp would let it through.
    float p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
    // With a view of 400 and content of 1000 the range is -600 to 0, so 25 percent gives -450.
    return minInnerY() * (1 - p / 100);
}

float ScrollView::getScrolledPercentVertical() const {
    float minY = minInnerY();
    // With nothing to scroll this also avoids dividing by zero.
    if (minY >= 0) return 0;
    return std::clamp(100 * (1 - innerY() / minY), 0.0f, 100.0f);
}

// Jumps and automatic scrolls

void ScrollView::stopScroll() {
    _tween.active = false;
    _inertia = false;
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopScroll();
    setInnerY(yForPercent(percent));
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    stopScroll();
    // A tween therefore has a duration above 0, which advanceTween() divides by.
    if (seconds <= 0) setInnerY(yForPercent(percent));
    else startTween(yForPercent(percent), seconds, attenuated);
}

void ScrollView::startTween(float to, float seconds, bool attenuated) {
    _inertia = false;
    _tween = Tween{true, attenuated, innerY(), to, seconds, 0};
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    // The clock also runs when nothing scrolls, since drag samples take their times from it.
    _clock += dt;
    if (_tween.active) advanceTween(dt);
    else if (_inertia) advanceInertia(dt);
}

void ScrollView::advanceTween(float dt) {
    _tween.elapsed += dt;
    bool done = _tween.elapsed >= _tween.duration - kEndTolerance;
    // Exactly 1 on the last step, so the content lands on the target.
    float t = done ? 1 : _tween.elapsed / _tween.duration;
    float eased = _tween.attenuated ? tween::easeOut(t, 3) : t;
    setInnerY(_tween.from + (_tween.to - _tween.from) * eased);
    if (done) _tween.active = false;
}

// Past an end the content brakes hard (with bounce) or stops there (without).
void ScrollView::advanceInertia(float dt) {
    float y = innerY() + _velocity * dt;
    float minY = minInnerY();
    bool outside = y < minY || y > 0;
    if (outside && !_bounce) {
        setInnerY(std::clamp(y, minY, 0.0f));
        _inertia = false;
        return;
    }
    // Exponential decay makes the braking nearly independent of frame rate. A release at 1000
    // units a second coasts about 350 units inside the range.
    _velocity *= std::exp(-dt / (outside ? kOvershootTau : kInertiaTau));
    setInnerY(y);
    if (std::fabs(_velocity) >= kStopSpeed) return;
    _inertia = false;
    springBackIfOut();
}

void ScrollView::springBackIfOut() {
    float y = innerY();
    float clamped = std::clamp(y, minInnerY(), 0.0f);
    if (clamped != y) startTween(clamped, kSpringBackSeconds, true);
}

// Dragging

float ScrollView::localY(Touch* touch) const { return convertToNodeSpace(touch->getLocation()).y; }

void ScrollView::beginDrag(Touch* touch) {
    stopScroll();
    _touching = true;
    _dragging = false;
    _touchStartY = localY(touch);
    _innerStartY = innerY();
    _samples.clear();
    _samples.push_back({_clock, _innerStartY});
}

void ScrollView::moveDrag(Touch* touch, Widget* sender) {
    if (!_touching) return;
    float dy = localY(touch) - _touchStartY;
    // Below the threshold the touch can still be a tap on a child. Once past it, the child's press
    // is cancelled and the content moves by the full distance since the touch began.
    if (!_dragging && std::fabs(dy) > DRAG_THRESHOLD) {
        _dragging = true;
        if (sender) sender->cancelPress();
    }
    if (!_dragging) return;
    setInnerY(resisted(_innerStartY + dy));
    // Samples hold the content's y after resistance, so a pull past an end gives a slower release.
    _samples.push_back({_clock, innerY()});
}

float ScrollView::resisted(float y) const {
    float minY = minInnerY();
    if (!_bounce) return std::clamp(y, minY, 0.0f);
    // Past an end half the pull counts: y 40 shows as 20, and with minY at -600, -700 shows as
    // -650.
    if (y > 0) return y * kPullResistance;
    if (y < minY) return minY + (y - minY) * kPullResistance;
    return y;
}

void ScrollView::endDrag() {
    if (!_touching) return;
    _touching = false;
    if (!_dragging) return;
    _dragging = false;
    _velocity = releaseSpeed();
    _inertia = _inertiaEnabled && std::fabs(_velocity) >= kStopSpeed;
    // With inertia running, advanceInertia() does the spring back once the speed has died down.
    if (!_inertia) springBackIfOut();
}

// The finger's speed over the last moments of the drag. Moves that arrive within one
// frame count as taking a frame.
float ScrollView::releaseSpeed() const {
    if (_samples.size() < 2) return 0;
    const Sample& last = _samples.back();
    auto first = std::find_if(_samples.begin(), _samples.end(),
                              [&last](const Sample& s) { return s.time >= last.time - kSpeedWindow; });
    // The search always succeeds, as the last sample meets its own limit. 30 units over 0.1 s give
    // 300 units a second; the floor of one frame keeps the divisor from being zero.
    float seconds = std::max(last.time - first->time, Director::getInstance()->getAnimationInterval());
    return (last.y - first->y) / seconds;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    if (!Layout::onTouchBegan(touch)) return false;
    beginDrag(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    Layout::onTouchMoved(touch);
    moveDrag(touch, nullptr);
}

void ScrollView::onTouchEnded(Touch* touch) {
    Layout::onTouchEnded(touch);
    endDrag();
}

void ScrollView::onTouchCancelled(Touch* touch) {
    Layout::onTouchCancelled(touch);
    endDrag();
}

void ScrollView::onDescendantTouch(TouchEventType type, Widget* sender, Touch* touch) {
    // With touch off, the event goes on to Layout's handling; otherwise it is used here and not
    // passed on.
    if (!isTouchEnabled()) {
        Layout::onDescendantTouch(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN: beginDrag(touch); break;
        case TouchEventType::MOVED: moveDrag(touch, sender); break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED: endDrag(); break;
    }
}

// Drawing

void ScrollView::setScrollBarEnabled(bool enabled) {
    _scrollBar = enabled;
    markDirty();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Layout::visit(renderer, parentToWorld);
    renderer.setSource(this);
    // Drawn after the children, so the bar lies over the content.
    if (_scrollBar && isVisible()) drawScrollBar(renderer, parentToWorld.concat(getNodeToParentTransform()));
}

void ScrollView::drawScrollBar(Renderer& renderer, const AffineTransform& nodeToWorld) const {
    const Size& view = getContentSize();
    float content = _inner->getContentSize().height;
    if (content <= view.height) return;
    // For a view of 400 and content of 1000 the bar is 160 high and moves from y 240 at 0 percent
    // to 0 at 100 percent.
    float height = std::max(kBarMinHeight, view.height * view.height / content);
    float y = (view.height - height) * (1 - getScrolledPercentVertical() / 100);
    Rect bar(view.width - kBarMargin - kBarWidth, y, kBarWidth, height);
    Color4B color = kBarColor;
    color.a = static_cast<uint8_t>(color.a * getDisplayedOpacity() / 255);
    WidgetPicture::fill(renderer, nodeToWorld, bar, color);
}

// Cloning

Widget* ScrollView::makeEmptyCopy() const { return ScrollView::create(); }

void ScrollView::copyKindSettings(const Widget* from) {
    Layout::copyKindSettings(from);
    auto* view = static_cast<const ScrollView*>(from);
    _bounce = view->_bounce;
    _inertiaEnabled = view->_inertiaEnabled;
    _scrollBar = view->_scrollBar;
    // Sets the size directly, without the fitting or the `_moved` call of setInnerContainerSize().
    // The scroll position is left to finishClone().
    _inner->setContentSize(view->_inner->getContentSize());
}

void ScrollView::finishClone(const Widget* from) { setInnerY(static_cast<const ScrollView*>(from)->innerY()); }

}  // namespace eng
