// The end of an attempt: the character's reaction and the win or loss popup dropping in
// over the screen.
#include "engine/action/Actions.h"
#include "game/menus/NoticeCard.h"
#include "game/menus/PopupStack.h"
#include "game/menus/ScreenFailureNotice.h"
#include "game/play/GameLossLayer.h"
#include "game/play/GameScene.h"
#include "game/play/GameWinLayer.h"
#include "game/playerdata/ScreenFlow.h"

namespace {

constexpr float WIN_DROP_PERIOD = 0.5f;
constexpr float LOSS_DROP_PERIOD = 0.3f;

}  // namespace

// Over everything of the screen, its backdrop swallowing every touch below; it stays. One
// that could not be built is only a notice: the screen goes on under it.
void GameScene::presentPopup(MyBaseLayer* popup, float period) {
    if (!popup) {
        ScreenFailureNotice::show(this);
        return;
    }
    popup->dropIn(period);
    popup->setSwallowLayer(true, false, nullptr);
    PopupStack::open(this, popup, POPUP_Z);
}

void GameScene::gameWin() {
    girlControl(8, 0);
    presentEndPopup(GameWinLayer::create(_curLevel, _score, _stars), WIN_DROP_PERIOD);
}

void GameScene::gameLoss() {
    girlControl(1, 2);
    std::map<std::string, int> remaining;
    for (const auto& [key, required] : _targets) remaining[key] = getRemainingCount(key);
    presentEndPopup(GameLossLayer::create(remaining, _curLevel), LOSS_DROP_PERIOD);
}

// Without its popup a decided attempt would have no way on: once the notice has been read
// the map opens. The attempt was recorded and saved as the popup was being built.
void GameScene::presentEndPopup(MyBaseLayer* popup, float period) {
    presentPopup(popup, period);
    if (popup) return;
    const int level = _curLevel;
    runAction(eng::Sequence::create(eng::DelayTime::create(NoticeCard::HOLD_SECONDS),
                                    eng::CallFunc::create([level] { openLevelMap(level); })));
}
