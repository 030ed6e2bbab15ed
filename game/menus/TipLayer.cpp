/*
 * Runs a message popup that can end in two ways. confirm(), reached from the sure button or the
 * end of the timed fade, calls _onSure; close() calls _onClose. Both run their callback first and
 * then take the popup off its parent. initTip() wires the buttons and starts the fade; a widget it
 * cannot find stays null and is skipped.
 */
#include "game/menus/TipLayer.h"

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLookup.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

TipLayer* TipLayer::create(const std::string& text, Callback onSure, Callback onClose, int fadeSeconds) {
    return eng::createWith(&TipLayer::initTip, text, std::move(onSure), std::move(onClose), fadeSeconds);
}

TipLayer* TipLayer::showFullEnergy(eng::Node* parent) {
    TipLayer* notice = create(QvDataManager::getInstance()->_texts[FULL_ENERGY_TEXT], nullptr, nullptr, NOTICE_SECONDS);
    if (!notice) return nullptr;
    notice->hideButtons();
    // With a null parent the notice is returned unattached, for the caller to add.
    if (parent) parent->addChild(notice, NOTICE_Z);
    return notice;
}

TipLayer::~TipLayer() = default;

bool TipLayer::initTip(const std::string& text, Callback onSure, Callback onClose, int fadeSeconds) {
    if (!MyBaseLayer::init()) return false;
    setName("TipLayer");
    if (!loadRoot(LAYOUT_FILE)) return false;
    _text = eng::WidgetLookup::requireWidgetAs<eng::Text>(_rootNode, "text", LAYOUT_FILE, "Text");
    if (_text) _text->setString(text);
    _onSure = std::move(onSure);
    _onClose = std::move(onClose);
    _sure = eng::WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "sure", LAYOUT_FILE, "Button");
    if (_sure) _sure->addTouchEventListener([this](eng::Ref* sender, auto type) { sureCallback(sender, type); });
    _close = eng::WidgetLookup::requireWidgetAs<eng::Button>(_rootNode, "close", LAYOUT_FILE, "Button");
    if (_close) _close->addTouchEventListener([this](eng::Ref* sender, auto type) { closeCallback(sender, type); });
    // Only -1 means no timer. With 3, the opacity reaches 0 after three seconds and confirm(false)
    // follows, silent because no button was pressed.
    if (fadeSeconds != -1) {
        auto* confirmed = eng::CallFunc::create([this] { confirm(false); });
        runAction(eng::Sequence::create(eng::FadeTo::create(static_cast<float>(fadeSeconds), 0), confirmed));
    }
    setSwallowLayer(true, false, nullptr);
    return true;
}

// A callback may take the popup's parent down with it; the popup stays alive until done.
void TipLayer::confirm(bool withSound) {
    retain();
    if (withSound) QvHelper::getInstance()->playButtonSound();
    if (_onSure) _onSure();
    removeFromParent();
    release();
}

void TipLayer::sureCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (type == eng::Widget::TouchEventType::ENDED) confirm(true);
}

void TipLayer::closeCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (type == eng::Widget::TouchEventType::ENDED) close();
}

void TipLayer::close() {
    // _onClose may drop the parent's reference to this popup; the extra one keeps the members
    // valid until release().
    retain();
    QvHelper::getInstance()->playButtonSound();
    if (_onClose) _onClose();
    removeFromParent();
    release();
}

void TipLayer::setTextScale(float scale) {
    if (_text) _text->setScale(scale);
}

// Hiding leaves the fade running, so such a notice still reaches confirm() by itself.
void TipLayer::hideButtons() {
    if (_sure) _sure->setVisible(false);
    if (_close) _close->setVisible(false);
}
