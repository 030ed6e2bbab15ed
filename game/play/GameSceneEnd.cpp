// The end of an attempt: the character's reaction and the win or loss popup dropping in
// over the screen.
#include "game/menus/PopupStack.h"
#include "game/play/GameLossLayer.h"
#include "game/play/GameScene.h"
#include "game/play/GameWinLayer.h"

namespace {

constexpr float WIN_DROP_PERIOD = 0.5f;
constexpr float LOSS_DROP_PERIOD = 0.3f;

}  // namespace

// Over everything of the screen, its backdrop swallowing every touch below; it stays.
void GameScene::presentPopup(MyBaseLayer* popup, float period) {
    if (!popup) return;
    popup->dropIn(period);
    popup->setSwallowLayer(true, false, nullptr);
    PopupStack::open(this, popup, POPUP_Z);
}

void GameScene::gameWin() {
    girlControl(8, 0);
    presentPopup(GameWinLayer::create(_curLevel, _score, _stars), WIN_DROP_PERIOD);
}

void GameScene::gameLoss() {
    girlControl(1, 2);
    std::map<std::string, int> remaining;
    for (const auto& [key, required] : _targets) remaining[key] = getRemainingCount(key);
    presentPopup(GameLossLayer::create(remaining, _curLevel), LOSS_DROP_PERIOD);
}
