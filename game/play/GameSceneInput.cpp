// The play screen's buttons and the back key. Every handler acts on touch ended only and
// only while the board is idle.

#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvHelper.h"

namespace {

bool released(eng::Widget::TouchEventType type) { return type == eng::Widget::TouchEventType::ENDED; }

}  // namespace

// NOTE: the pause popup is not built yet; the button only sounds.
void GameScene::pauseCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!released(type) || !_board || !_board->canTouchMap()) return;
    QvHelper::getInstance()->playButtonSound();
}

void GameScene::helpCallBack(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!released(type) || !_board || !_board->canTouchMap()) return;
    QvHelper::getInstance()->playButtonSound();
    openGuidePopup();
}

// The button's tag is its item's id. NOTE: using items is not built yet; the button only
// sounds.
void GameScene::itemCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!released(type) || !_board || !_board->canTouchMap() || _gameOver) return;
    QvHelper::getInstance()->playButtonSound();
}

// NOTE: the skill and its charge offer are not built yet; the button only sounds.
void GameScene::skillCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!released(type) || !_board || !_board->canTouchMap()) return;
    QvHelper::getInstance()->playButtonSound();
}

// NOTE: the popups the back key closes or opens are not built yet.
void GameScene::onKeyReleased() {}

// The charge never goes past what the skill needs. NOTE: the charge bar is not drawn yet.
void GameScene::updateSkillInfo() {
    if (_skillEnergy > _skillPoints) _skillEnergy = _skillPoints;
}

void GameScene::openGuidePopup() {}
