// The possible-move search, the idle hint it feeds and the tutorial move of the first
// levels.
#include <algorithm>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/board/BoardEffects.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/playerdata/QvHelper.h"

namespace {

// Up, down, left, right: the order a source tries its neighbours in.
constexpr int DIRECTIONS[4][2] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
const eng::Color3B HINT_DARK(100, 100, 100);

}  // namespace

// The outer ring is never a source: moves from it are found from the inner neighbour.
bool MapLayer::haveEliminateStep() {
    _hintElements.clear();
    for (int row = 1; row < board::GRID - 1; ++row) {
        for (int col = 1; col < board::GRID - 1; ++col) {
            for (const auto& d : DIRECTIONS) {
                int r2 = row + d[0];
                int c2 = col + d[1];
                if (canMoveElement(row, col, r2, c2) != MOVE_OK) continue;
                std::swap(_elements[row][col], _elements[r2][c2]);
                bool found = quickJudgeCanEliminateByMove(row, col, r2, c2);
                std::swap(_elements[row][col], _elements[r2][c2]);
                if (found) return true;
            }
        }
    }
    return false;
}

// Cells of `colour` from (row, col) on in one direction, the cell itself included; the
// count stops before the line `stopBefore` (row or column index, -1 for none, 11 for the
// far edge).
int MapLayer::countLine(int row, int col, int dRow, int dCol, int colour, int stopBefore) const {
    int count = 0;
    for (int r = row, c = col; (dRow ? r : c) != stopBefore && judgeSameElementType(r, c, colour); r += dRow, c += dCol) {
        ++count;
    }
    return count;
}

// A run of three or more through the piece now at (row, col); the run's pieces become the
// hint. Rows and columns 0 are never counted on the way down or left.
bool MapLayer::judgeOne(int row, int col) {
    const int colour = _elements[row][col]->_type;
    for (bool vertical : {true, false}) {
        const int dRow = vertical ? 1 : 0;
        const int dCol = vertical ? 0 : 1;
        int back = countLine(row, col, -dRow, -dCol, colour, 0);
        int ahead = countLine(row, col, dRow, dCol, colour, board::GRID);
        if (back + ahead - 1 < 3) continue;
        for (int i = back > 0 ? 1 - back : 0; i < ahead; ++i) {
            _hintElements.push_back(_elements[row + i * dRow][col + i * dCol]);
        }
        return true;
    }
    return false;
}

bool MapLayer::quickJudgeCanEliminateByMove(int r1, int c1, int r2, int c2) {
    _hintElements.clear();
    if (!board::inGrid(r1, c1) || !board::inGrid(r2, c2)) return false;
    EliminateElement* x = _elements[r1][c1];
    EliminateElement* y = _elements[r2][c2];
    if (!x || !y) return false;
    if (judgeOne(r1, c1) || judgeOne(r2, c2)) return true;
    if (x->_effect == 4 || y->_effect == 4) {
        _hintElements.push_back(x->_effect == 4 ? x : y);
        return true;
    }
    if (x->_effect > 0 && y->_effect > 0) {
        _hintElements = {x, y};
        return true;
    }
    return false;
}

void MapLayer::restartAfkTimer() {
    unschedule(AFK_TIMER);
    scheduleOnce([this](float dt) { afkCallback(dt); }, AFK_SECONDS, AFK_TIMER);
}

void MapLayer::afkCallback(float) {
    if (_hintElements.empty()) haveEliminateStep();
    if (_guideShown) return;
    for (EliminateElement* piece : _hintElements) pulse(piece);
}

// The hint's two endless animations on a piece's picture: a swell and a dimming.
void MapLayer::pulse(EliminateElement* piece) {
    if (!piece || !piece->_sprite) return;
    eng::Sprite* sprite = piece->_sprite;
    sprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.5f, 1.1f), eng::ScaleTo::create(0.5f, 1.0f))));
    sprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::TintTo::create(0.5f, eng::Color3B::WHITE), eng::TintTo::create(0.5f, HINT_DARK))));
}

void MapLayer::stopPulse(EliminateElement* piece) {
    if (!piece || !piece->_sprite) return;
    piece->_sprite->stopAllActions();
    piece->_sprite->setScale(1.0f);
    piece->_sprite->setColor(eng::Color3B::WHITE);
}

void MapLayer::stopHint() {
    for (EliminateElement* piece : _hintElements) {
        if (piece && piece->_id > 0) stopPulse(piece);
    }
}

void MapLayer::guideTip() {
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
