// The play screen's buttons and the back key. Every handler acts on touch ended only and
// only while the board is idle.

#include "game/board/MapLayer.h"
#include "game/menus/MyBaseLayer.h"
#include "game/menus/ShopLayer.h"
#include "game/play/GameScene.h"
#include "game/play/GuideLayer.h"
#include "game/play/PauseLayer.h"
#include "game/playerdata/QvHelper.h"

namespace {

constexpr float PAUSE_DROP_PERIOD = 0.5f;

bool closeIn(const eng::Node* holder, const char* name) { return MyBaseLayer::closeChildNamed(holder, name); }

// An end-of-level popup closes an offer or a message on top of it first.
bool closeEndPopup(const eng::Node* scene, const char* name) {
    eng::Node* popup = scene ? scene->getChildByName(name) : nullptr;
    if (!popup) return false;
    if (!closeIn(popup, "GiftLayer") && !closeIn(popup, "TipLayer")) closeIn(scene, name);
    return true;
}

}  // namespace

void GameScene::pauseCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_board || !_board->canTouchMap()) return;
    QvHelper::getInstance()->playButtonSound();
    openPausePopup();
}

void GameScene::openPausePopup() {
    if (getChildByName("PauseLayer")) return;
    presentPopup(PauseLayer::create(), PAUSE_DROP_PERIOD);
}

void GameScene::helpCallBack(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_board || !_board->canTouchMap()) return;
    QvHelper::getInstance()->playButtonSound();
    openGuidePopup();
}

// The button's tag is its item's id. Nothing is used while an item or the skill waits
// for its cell.
void GameScene::itemCallback(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_board || !_board->canTouchMap() || _gameOver || _board->isArmed()) return;
    auto* button = dynamic_cast<eng::Widget*>(sender);
    if (!button) return;
    QvHelper::getInstance()->playButtonSound();
    useSlotItem(button->getTag(), button->convertToWorldSpace(button->getAnchorPointInPoints()));
}

void GameScene::skillCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!eng::Widget::released(type) || !_board || !_board->canTouchMap() || _board->isArmed()) return;
    QvHelper::getInstance()->playButtonSound();
    useSkill();
}

// One popup per press, the topmost kinds first; with none open and the board idle, the
// key pauses. The popups of the scene above this layer (messages, offers) count too.
void GameScene::onKeyReleased() {
    eng::Node* parent = getParent();
    if (closeIn(this, "TipLayer") || closeIn(parent, "TipLayer") || closeIn(parent, "GiftLayer") ||
        closeIn(this, "GiftLayer") || closeIn(parent, "TipBuyLayer") || closeIn(this, "TipBuyLayer")) {
        return;
    }
    // The shop, opened over the screen for an item the player lacks, goes before the rest.
    if (eng::Node* shop = parent ? parent->getChildByName(ShopLayer::NODE_NAME) : nullptr) {
        shop->removeFromParent();
        return;
    }
    if (eng::Node* guide = getChildByName("GuideLayer")) {
        guide->removeFromParent();
        return;
    }
    if (closeEndPopup(this, "GameLossLayer") || closeEndPopup(this, "GameWinLayer") || closeIn(this, "PauseLayer")) {
        return;
    }
    if (_board && _board->canTouchMap()) {
        QvHelper::getInstance()->playButtonSound();
        openPausePopup();
    }
}

void GameScene::openGuidePopup() {
    if (getChildByName("GuideLayer")) return;
    if (GuideLayer* guide = GuideLayer::create(_curLevel)) addChild(guide, POPUP_Z);
}
