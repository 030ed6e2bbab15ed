/*
 * Runs a popup's time on stage: a layout is loaded and opened with an elastic ease, a backdrop
 * takes the touches around it, and closing takes the popup off its parent. Entering and leaving
 * the stage both have PopupStack work out the dimming again, so a popup keeps only its own alpha
 * and leaves the shown one to the stack. The close action is retained with the backdrop's creation
 * and released once it is run, or else in the destructor. A layout must be loaded before an
 * opening, since both openings do nothing without _rootNode.
 */
#include "game/menus/MyBaseLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "game/menus/PopupStack.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/SlowDecoration.h"

namespace {

constexpr uint8_t DARK_ALPHA = 200;
constexpr float OPEN_SECONDS = 1.0f;
constexpr float DESIGN_HEIGHT = 1136;

}  // namespace

MyBaseLayer::~MyBaseLayer() {
    // Still set only when the close action never ran: backdropReleased() clears the pointer as it
    // hands the action over, so it is not released twice.
    if (_closeAction) _closeAction->release();
}

bool MyBaseLayer::init() {
    if (!Layer::init()) return false;
    _rootNode = nullptr;
    _swallowLayer = nullptr;
    _closing = false;
    return true;
}

void MyBaseLayer::onEnter() {
    // The base goes first because the stack lists running popups only.
    Layer::onEnter();
    PopupStack(this).restack();
}

// Not running any more, it is off the stack when the stack is set again.
void MyBaseLayer::onExit() {
    Layer::onExit();
    PopupStack(this).restack();
}

void MyBaseLayer::setSwallowLayer(bool dark, bool closeOnTouch, eng::FiniteTimeAction* closeAction) {
    if (_swallowLayer) return;
    if (closeAction) {
        closeAction->retain();
        _closeAction = closeAction;
    }
    // Lets a fade run on the popup, such as a close action, reach the backdrop and the layout too.
    setCascadeOpacityEnabled(true);
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    _backdropAlpha = dark ? DARK_ALPHA : 0;
    _swallowLayer = eng::LayerColor::create(eng::Color4B(0, 0, 0, _backdropAlpha), visible.width, visible.height);
    addChild(_swallowLayer, -1);
    auto* listener = eng::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](eng::Touch*) { return true; };
    listener->onTouchEnded = [this, closeOnTouch](eng::Touch*) { backdropReleased(closeOnTouch); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _swallowLayer);
    // A popup not yet on stage is not listed; its onEnter() restacks instead.
    if (isRunning()) PopupStack(this).restack();
}

void MyBaseLayer::backdropReleased(bool closeOnTouch) {
    if (_closing) return;
    _closing = true;
    if (!closeOnTouch) return;
    if (!_closeAction) {
        removeFromParent();
        return;
    }
    eng::FiniteTimeAction* close = _closeAction;
    _closeAction = nullptr;
    // The sequence holds the action from here on, so the popup's own reference can be dropped
    // right after.
    runAction(eng::Sequence::create(close, eng::RemoveSelf::create()));
    close->release();
}

bool MyBaseLayer::loadLayout(const std::string& file) {
    _rootNode = eng::LayoutReader::createNode(file);
    if (!_rootNode) return false;
    addChild(_rootNode);
    return true;
}

bool MyBaseLayer::loadRoot(const std::string& file) {
    if (!loadLayout(file)) return false;
    popIn();
    return true;
}

void MyBaseLayer::popIn() {
    if (!_rootNode) return;
    eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    // Scaling works around the anchor, so a centred one makes the layout grow evenly from the
    // middle.
    _rootNode->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    _rootNode->setPosition(visible.width / 2, visible.height / 2);
    _rootNode->setScale(0);
    _rootNode->runAction(eng::EaseElasticOut::create(eng::ScaleTo::create(OPEN_SECONDS, 1.0f), OPEN_PERIOD));
}

void MyBaseLayer::dropIn(float period) {
    if (!_rootNode) return;
    _rootNode->setPosition(0, DESIGN_HEIGHT);
    _rootNode->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(OPEN_SECONDS, eng::Vec2(0, 0)), period));
}

void MyBaseLayer::close() { removeFromParent(); }

// Held until it is out: the popup may be the last owner of itself.
void MyBaseLayer::closeWithSound() {
    retain();
    QvHelper::getInstance()->playButtonSound();
    removeFromParent();
    release();
}

void MyBaseLayer::breathe(eng::Node* node, float factor, float seconds) {
    // Both ends are fixed scales measured from the size at the call, so the cycles do not drift. A
    // node caught in mid-breath would take that passing size as its resting one; stop it and reset
    // its scale first.
    float scale = node->getScale();
    auto* grow = eng::EaseSineInOut::create(eng::ScaleTo::create(seconds, scale * factor));
    auto* shrink = eng::EaseSineInOut::create(eng::ScaleTo::create(seconds, scale));
    SlowDecoration::run(node, eng::RepeatForever::create(eng::Sequence::create(grow, shrink)));
}
