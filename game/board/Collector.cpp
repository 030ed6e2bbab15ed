#include "game/board/Collector.h"

#include "engine/action/Actions.h"
#include "game/board/BoardCell.h"
#include "game/board/BoardHost.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/ObstructionKinds.h"
#include "game/board/model/TurnActions.h"

namespace {

constexpr float COLLECT_SECONDS = 0.2f;
constexpr float REFILL_DELAY = 0.1f;

}  // namespace

Collector* Collector::create(int id, int row, int col, int zorder) {
    return eng::createWith(&Collector::initCollector, id, row, col, zorder);
}

bool Collector::initCollector(int id, int row, int col, int zorder) {
    if (!initFromModel(ObstructionKinds::fixed(COLLECTOR, id, zorder), row, col)) return false;
    _turnAction = [this](int phase) { return collect(phase); };
    return true;
}

// Phase 1 only. The piece flies into the basket and shrinks; then it leaves the board and
// a fall starts, after which the next spawn may be another collectable. The board's turn
// waits for that fall and goes on from it.
float Collector::collect(int phase) {
    if (phase != 1) return 0;
    MapLayer* board = MapLayer::boardOf(this);
    if (!board || !TurnActions::collects(board->readModel(), {_row, _col})) return 0;
    EliminateElement* piece = board->_elements[_row + 1][_col];
    piece->retain();  // until it has left the board
    board->_pendingRefills += 1;
    piece->runAction(eng::Spawn::create(eng::MoveTo::create(COLLECT_SECONDS, getPosition()),
                                        eng::ScaleTo::create(COLLECT_SECONDS, 0)));
    auto refill = [this] {
        MapLayer* owner = MapLayer::boardOf(this);
        if (!owner) return;
        BoardHost* host = owner->getHost();
        if (!host || !host->isTargetFinish()) owner->_spawnCollectable = true;
        owner->refillAfterCollect();
    };
    runAction(eng::Sequence::create(eng::DelayTime::create(COLLECT_SECONDS),
                                    eng::CallFunc::create([this, piece] { takeOff(MapLayer::boardOf(this), piece); }),
                                    eng::DelayTime::create(REFILL_DELAY), eng::CallFunc::create(refill)));
    return COLLECT_SECONDS;
}

void Collector::takeOff(MapLayer* board, EliminateElement* piece) {
    int row = _row + 1;
    if (board && board->_elements[row][_col] == piece) {
        piece->remove();
        piece->removeFromParent();
        EliminateElement* empty = EliminateElement::createElement(0, 0, row, _col, 0, false, GIFT_NONE);
        board->_elements[row][_col] = empty;
        board->_container->addChild(empty);
    }
    piece->release();
}
