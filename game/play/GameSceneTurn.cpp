// The attempt's verdict at every quiet board, the stars, giving up, and replaying the
// level in the same scene.
#include "engine/ui/Widget.h"
#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/play/SkillHint.h"
#include "game/playerdata/QvDataManager.h"
#include "game/playerdata/QvHelper.h"

namespace {

// The board's game states, as the play scene drives them.
constexpr int PLAYING = 0;
constexpr int TARGETS_MET = 1;
constexpr int OUT_OF_MOVES = 2;
constexpr int LOST = 3;
constexpr int GUIDE_HAND_MOVES = 3;
constexpr int EXTRA_MOVES_SLOT = 4;

}  // namespace

// The win test comes first: a turn that spends the last move and meets the last target wins.
void GameScene::updateInfo() {
    const int state = _board ? _board->_gameState : PLAYING;
    if (getMovesLeft() <= GUIDE_HAND_MOVES && state != TARGETS_MET) {
        if (const eng::Widget* slot = _itemSlots[EXTRA_MOVES_SLOT - 1]) {
            QvHelper::getInstance()->addGuideHand(slot->getPosition());
        }
    }
    updateStepInfo();
    updateScoreInfo();
    updateTargetInfo();
    const int remaining = getRemainingTotal();
    updateStarBarInfo(remaining, 0);
    updateItemInfo();
    if (_gameOver) return;
    if (remaining == 0) {
        _gameOver = true;
        _stars = starsFor(getMovesLeft(), _moves);
        if (_board) _board->_gameState = TARGETS_MET;
        // The bonus plays itself: nothing is left for a hand or a hint to point at.
        QvHelper::getInstance()->removeGuideHand();
        SkillHint::remove(this);
        return;
    }
    if (getMovesLeft() == 0) {
        if (_board) _board->_gameState = OUT_OF_MOVES;
        openExtraMovesOffer();
    }
}

// r is formed in double precision and kept in single, which for budgets up to 1000 moves
// is the same as 5 x left >= 2 x budget for three stars and 5 x left >= budget for two.
int GameScene::starsFor(int movesLeft, int moves) {
    const float r = static_cast<float>((movesLeft * 60) / (moves * 0.4));
    if (r >= 60) return 3;
    if (r >= 30) return 2;
    return 1;
}

void GameScene::giveUp() {
    if (_gameOver) return;
    _gameOver = true;
    if (_board) _board->_gameState = LOST;
    gameLoss();
}


void GameScene::ItemGuide() {}

// Everything the attempt built goes; the scene object, its back key and the running-scene
// pointer stay. The board and the layout are let go of before their nodes, so that a
// popup leaving with them (the guide) finds no board to act on; a character still to
// come would come to the old screen.
void GameScene::restart() {
    _eliminated.clear();
    _targetIcons.clear();
    _targets.clear();
    _levelTaskCounts.clear();
    stopActionByTag(GIRL_START_TAG);
    _board = nullptr;
    _root = nullptr;
    removeAllChildren();
    _stepLabel = _scoreLabel = nullptr;
    _starBar = nullptr;
    _itemSlots.fill(nullptr);
    _itemNumbers.fill(nullptr);
    _itemAdds.fill(nullptr);
    _itemPanel = nullptr;
    _bottleMouth = nullptr;
    _helpButton = nullptr;
    _skillBar = nullptr;
    _skillFull = _skillButton = nullptr;
    _cancelButton = nullptr;
    _girl = nullptr;
    _girlCurrent = _girlNext = _girlFirst = _girlSecond = -1;
    _girlIdleRounds = 0;
    _starNodes.fill({});
    _barTail = nullptr;
    startAttempt();
}

eng::Vec2 GameScene::getItemPos(QvItem item) const {
    const int id = toId(item);
    if (id < 1 || id > ITEM_SLOTS || !_itemSlots[id - 1]) return eng::Vec2::ZERO;
    return _itemSlots[id - 1]->getPosition();
}

void GameScene::ShowguideTip() {
    if (_guideTipShown) return;
    _guideTipShown = true;
    if (_board) _board->guideTip();
}

void GameScene::openTouchBegan() {
    if (_board) _board->settouhing();
}
