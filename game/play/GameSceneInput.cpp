// The play screen's buttons and the back key. Every handler acts on touch ended only and
// only while the board is idle.

#include <initializer_list>

#include "game/board/MapLayer.h"
#include "game/menus/GiftLayer.h"
#include "game/menus/ShopLayer.h"
#include "game/menus/TipBuyLayer.h"
#include "game/menus/TipLayer.h"
#include "game/play/GameScene.h"
#include "game/playerdata/QvHelper.h"

namespace {

bool released(eng::Widget::TouchEventType type) { return type == eng::Widget::TouchEventType::ENDED; }

// Closes the popup of that name on the first of `layers` that has one as a direct child.
template <typename Popup>
bool closeFirst(std::initializer_list<eng::Node*> layers, const char* name) {
    for (eng::Node* layer : layers) {
        auto* popup = layer ? dynamic_cast<Popup*>(layer->getChildByName(name)) : nullptr;
        if (!popup) continue;
        popup->close();
        return true;
    }
    return false;
}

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

// The button's tag is its item's id. Nothing is used while an item or the skill waits
// for its cell.
void GameScene::itemCallback(eng::Ref* sender, eng::Widget::TouchEventType type) {
    if (!released(type) || !_board || !_board->canTouchMap() || _gameOver || _board->isArmed()) return;
    auto* button = dynamic_cast<eng::Widget*>(sender);
    if (!button) return;
    QvHelper::getInstance()->playButtonSound();
    useSlotItem(button->getTag(), button->convertToWorldSpace(button->getAnchorPointInPoints()));
}

void GameScene::skillCallback(eng::Ref*, eng::Widget::TouchEventType type) {
    if (!released(type) || !_board || !_board->canTouchMap() || _board->isArmed()) return;
    QvHelper::getInstance()->playButtonSound();
    useSkill();
}

// One popup per press, the one on top first. NOTE: the guide, win, loss and pause popups
// are not built yet; a press with none of these open does nothing.
void GameScene::onKeyReleased() {
    eng::Node* parent = getParent();
    if (closeFirst<TipLayer>({this, parent}, "TipLayer") || closeFirst<GiftLayer>({parent, this}, GiftLayer::NODE_NAME) ||
        closeFirst<TipBuyLayer>({parent, this}, "TipBuyLayer")) {
        return;
    }
    if (eng::Node* shop = parent ? parent->getChildByName(ShopLayer::NODE_NAME) : nullptr) shop->removeFromParent();
}

void GameScene::openGuidePopup() {}
