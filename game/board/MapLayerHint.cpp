// The possible-move search, the idle hint it feeds and the tutorial move of the first
// levels.
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardEffects.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/MoveSearch.h"
#include "game/playerdata/QvHelper.h"
#include "game/playerdata/SlowDecoration.h"

namespace {

const eng::Color3B HINT_DARK(100, 100, 100);

}  // namespace

// The search runs on a copy of the board (MoveSearch); the hint names the pieces of the
// move found, as they lie after the swap.
bool MapLayer::haveEliminateStep() {
    _hintElements.clear();
    MoveSearch search(*this);
    MoveSearch::Move move;
    if (!search.findMove(move)) return false;
    auto pieceAt = [this, &move](board::Cell cell) {
        if (cell.row == move.from.row && cell.col == move.from.col) return _elements[move.to.row][move.to.col];
        if (cell.row == move.to.row && cell.col == move.to.col) return _elements[move.from.row][move.from.col];
        return _elements[cell.row][cell.col];
    };
    for (board::Cell cell : move.cells) _hintElements.push_back(pieceAt(cell));
    return true;
}

bool MapLayer::quickJudgeCanEliminateByMove(int r1, int c1, int r2, int c2) {
    _hintElements.clear();
    std::vector<board::Cell> cells;
    if (!MoveSearch(*this).judgePair(r1, c1, r2, c2, cells)) return false;
    for (board::Cell cell : cells) _hintElements.push_back(_elements[cell.row][cell.col]);
    return true;
}

void MapLayer::restartAfkTimer() {
    // Dropping the pending call first makes the full wait start over.
    unschedule(AFK_TIMER);
    scheduleOnce([this](float dt) { afkCallback(dt); }, AFK_SECONDS, AFK_TIMER);
}

void MapLayer::afkCallback(float) {
    if (_hintElements.empty()) haveEliminateStep();
    // Tested after the search, so the list is filled even while the tutorial move shows; only the
    // pulsing is held back.
    if (_guideShown) return;
    for (EliminateElement* piece : _hintElements) pulse(piece);
}

// The hint's two endless animations on a piece's picture: a swell and a dimming. They run
// while the board waits, at the slow decorations' rate; the turn that follows stops them.
void MapLayer::pulse(EliminateElement* piece) {
    if (!piece || !piece->_sprite) return;
    eng::Sprite* sprite = piece->_sprite;
    SlowDecoration::run(sprite, eng::RepeatForever::create(eng::Sequence::create(
                                    eng::ScaleTo::create(0.5f, 1.1f), eng::ScaleTo::create(0.5f, 1.0f))));
    SlowDecoration::run(sprite, eng::RepeatForever::create(eng::Sequence::create(
                                    eng::TintTo::create(0.5f, eng::Color3B::WHITE), eng::TintTo::create(0.5f, HINT_DARK))));
}

void MapLayer::stopPulse(EliminateElement* piece) {
    if (!piece || !piece->_sprite) return;
    // Ends every action on the picture, not just the pulse. That can leave it at a size between
    // 1.0 and 1.1 and partly dimmed, hence the two resets.
    piece->_sprite->stopAllActions();
    piece->_sprite->setScale(1.0f);
    piece->_sprite->setColor(eng::Color3B::WHITE);
}

void MapLayer::stopHint() {
    for (EliminateElement* piece : _hintElements) {
        // Empty cells (id 0) are skipped. The list is kept, so the next idle call can pulse the
        // same pieces without a search.
        if (piece && piece->_id > 0) stopPulse(piece);
    }
}

void MapLayer::guideTip() {
    // A second call would stack another pair of endless animations on each piece.
    if (_guideShown) return;
    _guideShown = true;
    for (EliminateElement* piece : _guideElements) pulse(piece);
    if (_guideFrom && _guideTo) {
        QvHelper::getInstance()->addGuideTouchHand(board::worldPoint(_guideFrom), board::worldPoint(_guideTo));
    }
}

void MapLayer::cancelGuideTip() {
    if (!_guideShown) return;
    _guideShown = false;
    QvHelper::getInstance()->removeGuideTouchHand();
    for (EliminateElement* piece : _guideElements) stopPulse(piece);
}
