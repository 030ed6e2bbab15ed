// The turn: one wave is marked and removed, the pieces fall, the obstructions act, and the
// board looks again until it is quiet; then its host gives its verdict. Each step
// waits for the one before through a delayed call on the board.
#include <algorithm>
#include <utility>

#include "engine/action/Actions.h"
#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/RemovalRules.h"

namespace {

// Tags the delayed steps of a turn, so that the end of a turn can be told.
constexpr int TURN_STEP_TAG = 0x7475;

}  // namespace

void MapLayer::delayFunc(float t, std::function<void()> f) {
    auto* step = eng::Sequence::create(eng::DelayTime::create(t), eng::CallFunc::create(std::move(f)));
    step->setTag(TURN_STEP_TAG);
    runAction(step);
}

bool MapLayer::isTurnOver() const {
    return canTouchMap() && _pendingRefills == 0 && !getActionByTag(TURN_STEP_TAG);
}

int MapLayer::recursionEliminate(int r1, int c1, int r2, int c2) {
    int found = eliminate(r1, c1, r2, c2);
    if (found == 0) return 0;
    delayFunc(superEffect(), [this] { afterEffects(); });
    return found;
}

// The next wave of the chain. One that would remove and change nothing - a run whose pieces
// are all spared by tops it cannot clear - would be found again after every fall: it ends
// the turn instead. (The swap's own wave still counts, so the swap is not undone.)
bool MapLayer::nextWave() {
    if (eliminate(-1, -1, -1, -1) == 0 || !_waveChanges) return false;
    delayFunc(superEffect(), [this] { afterEffects(); });
    return true;
}

void MapLayer::afterEffects() {
    _effectRunning = false;
    delayFunc(doEliminate(), [this] { afterRemoval(); });
}

void MapLayer::afterRemoval() {
    _eliminating = false;
    fallAndSettle();
}

// `passes`: the longest of the falls already running, which this one may have to outwait.
void MapLayer::fallAndSettle(int passes) {
    down();
    _settling = true;
    unschedule(AFK_TIMER);
    passes = std::max(passes, _maxElementStep);
    delayFunc(static_cast<float>(passes * 0.1 + 0.1), [this] { afterFall(); });
}

// A basket that took a cupcake refills the board with a fall of its own. That fall belongs
// to the turn: the turn waits for the baskets that collected and goes on from their fall
// (baskets again, runs, the verdict), so no run is left standing on the board and a board
// left without a move is reshuffled.
void MapLayer::refillAfterCollect() {
    if (_pendingRefills > 1) {
        _pendingRefills -= 1;
        down();
        _refillPasses = std::max(_refillPasses, _maxElementStep);
        return;
    }
    _pendingRefills = 0;
    fallAndSettle(std::exchange(_refillPasses, 0));
}

void MapLayer::afterFall() {
    _comboCount += 1;
    delayFunc(doSpecialFunc(1), [this] { afterPhaseOne(); });
}

void MapLayer::afterPhaseOne() {
    // Baskets collect in phase 1 only; their refill carries the turn on.
    if (_pendingRefills > 0) return;
    if (nextWave()) return;
    showComboWord();
    delayFunc(doSpecialFunc(2), [this] { afterPhaseTwo(); });
}

// The board is quiet: the verdict first, then what it asks for.
void MapLayer::afterPhaseTwo() {
    if (nextWave()) return;
    if (_host) _host->updateInfo();
    if (_gameState == 0 && !haveEliminateStep()) {
        delayFunc(reloadElement(true), [this] {
            _settling = false;
            restartAfkTimer();
            nextWave();
        });
        return;
    }
    _settling = false;
    if (_gameState == 1) endTurnWon();
    else if (_gameState == 0) endTurnPlaying();
}

void MapLayer::endTurnPlaying() {
    if (_host) _host->ItemGuide();
    restartAfkTimer();
}

// Specials left on the board go off first; then every move left becomes a bonus hit. A
// bonus that finds no piece to hit leaves nothing to remove, and the win comes at once.
void MapLayer::endTurnWon() {
    if (gameWinLeftEffect()) {
        recursionEliminate(-1, -1, -1, -1);
        return;
    }
    if (!_host) return;
    int movesLeft = _host->getMovesLeft();
    if (movesLeft <= 0) {
        _host->gameWin();
        return;
    }
    delayFunc(leftStepEffect(movesLeft), [this] {
        _effectRunning = false;
        if (nextWave()) return;
        if (_host) _host->gameWin();
    });
}

// The removal is worked out on the model (RemovalRules); the nodes then show it cell by
// cell, the piece first, then the tops it took.
float MapLayer::doEliminate() {
    _eliminating = true;
    forgetRemovedPointers();
    BoardModel model = readModel();
    float longest = showRemoval(RemovalRules::removeMarked(model));
    clearMarks();
    if (_host) _host->updateTargetInfo();
    return longest;
}

float MapLayer::showRemoval(const Removal& removal) {
    float longest = 0;
    auto piece = removal.pieces.begin();
    auto top = removal.tops.begin();
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            EliminateElement* node = _elements[row][col];
            if (piece != removal.pieces.end() && piece->cell == board::Cell{row, col}) {
                longest = std::max(longest, node->remove(*piece++));
            }
            for (; top != removal.tops.end() && top->cell == board::Cell{row, col}; ++top) removeTop(row, col);
            if (node && node->_effect > 0) node->refreshSp();
        }
    }
    return longest;
}

// What a wave marked and left standing (an obstruction under an unmarked top, an empty
// cell) is not marked for the next one.
void MapLayer::clearMarks() {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (EliminateElement* piece = _elements[row][col]) piece->_marked = false;
            for (Obstruction* obstruction : _obstructions[row][col]) obstruction->_marked = false;
        }
    }
}

void MapLayer::removeTop(int row, int col) {
    auto& stack = _obstructions[row][col];
    Obstruction* top = stack.back();
    top->retain();
    top->remove();
    stack.pop_back();
    top->release();
}

// The hint and the tutorial move point at pieces that this removal pass and the fall
// after it may free. The hint search fills the hint again when the board is quiet; the
// tutorial move only ever fits the starting board.
void MapLayer::forgetRemovedPointers() {
    stopHint();
    _hintElements.clear();
    cancelGuideTip();
    _guideElements.clear();
    _guideFrom = _guideTo = nullptr;
}
