// The end of an attempt: the character's reaction and the win or loss popup dropping in
// over the screen.
#include "engine/action/Actions.h"
#include "game/play/GameLossLayer.h"
#include "game/play/GameScene.h"
#include "game/play/GameWinLayer.h"

namespace {

constexpr float DROP_SECONDS = 1.0f;
constexpr float WIN_DROP_PERIOD = 0.5f;
constexpr float LOSS_DROP_PERIOD = 0.3f;
constexpr float DESIGN_HEIGHT = 1136;

}  // namespace

// Over everything of the screen, its backdrop swallowing every touch below; it stays.
void GameScene::presentPopup(MyBaseLayer* popup, float period) {
    if (!popup) return;
    if (eng::Node* root = popup->_rootNode) {
        root->setPosition(0, DESIGN_HEIGHT);
        root->runAction(eng::EaseElasticOut::create(eng::MoveTo::create(DROP_SECONDS, eng::Vec2(0, 0)), period));
    }
    popup->setSwallowLayer(true, false, nullptr);
    addChild(popup, POPUP_Z);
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
