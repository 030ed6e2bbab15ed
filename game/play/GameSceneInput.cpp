// The play screen's buttons and the back key. Every handler acts on touch ended only and
// only while the board is idle.

#include "game/board/MapLayer.h"
#include "game/menus/PopupStack.h"
#include "game/play/GameScene.h"
#include "game/play/GuideLayer.h"
#include "game/play/PauseLayer.h"
#include "game/playerdata/QvHelper.h"

namespace {

constexpr float PAUSE_DROP_PERIOD = 0.5f;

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

// The top popup first, one a press, whether the screen or its scene holds it (messages,
// offers, the shop); with none open and the board idle, the key pauses.
void GameScene::onKeyReleased() {
    if (PopupStack(this).closeTop()) return;
    if (_board && _board->canTouchMap()) {
        QvHelper::getInstance()->playButtonSound();
        openPausePopup();
    }
}

void GameScene::openGuidePopup() {
    if (getChildByName("GuideLayer")) return;
    PopupStack::open(this, GuideLayer::create(_curLevel), POPUP_Z);
}
