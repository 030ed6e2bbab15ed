/*
 * Moves an obstruction from one stack of the board to another when the board's obstructions act.
 * initMonster installs jump as the turn action, which MapLayer::doSpecialFunc calls with the
 * phase; jump lets the board model pick the cell, starts the animation and moves the pointer
 * between stacks. The seconds it returns feed into the board's wait.
 */
#include "game/board/JumpMonster.h"

#include <algorithm>
#include <cstddef>

#include "engine/action/Actions.h"
#include "game/board/BoardCell.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/ObstructionKinds.h"
#include "game/board/model/TurnActions.h"

namespace {

constexpr float JUMP_SECONDS = 0.5f;

}  // namespace

JumpMonster* JumpMonster::create(int id, int row, int col, int zorder) {
    return eng::createWith(&JumpMonster::initMonster, id, row, col, zorder);
}

bool JumpMonster::initMonster(int id, int row, int col, int zorder) {
    if (!initFromModel(ObstructionKinds::fixed(JUMP_MONSTER, id, zorder), row, col)) return false;
    _turnAction = [this](int phase) { return jump(phase); };
    return true;
}

// The hop is the board model's (TurnActions::hop); the node follows it.
float JumpMonster::jump(int phase) {
    if (phase != 2) return 0;
    MapLayer* board = MapLayer::boardOf(this);
    if (!board) return 0;
    auto& from = board->_obstructions[_row][_col];
    // The model knows a stack position, not a node, so the monster is looked up by its index; an
    // index equal to the size means it is not listed and hop is never asked.
    const auto index = static_cast<size_t>(std::find(from.begin(), from.end(), this) - from.begin());
    BoardModel model = board->readModel();
    board::Cell to;
    if (index == from.size() || !TurnActions::hop(model, {_row, _col}, index, to)) return 0;
    animateJump(to.row, to.col);
    // The old stack was found through _row and _col, so these change last; stack and fields must
    // agree or the next jump would not find the monster.
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    board->_obstructions[to.row][to.col].push_back(this);
    _row = to.row;
    _col = to.col;
    return JUMP_SECONDS;
}

// Stretched in flight, squeezed to 0.5 on landing, then sprung back over a further 0.5 s. jump
// reports only the flight, so the rebound runs on after that wait.
void JumpMonster::animateJump(int row, int col) {
    setScale(0.8f, 1.2f);
    runAction(eng::Sequence::create(eng::JumpTo::create(JUMP_SECONDS, board::cellPoint(row, col), 32, 1),
                                    eng::CallFunc::create([this] { setScale(0.5f); }),
                                    eng::EaseElasticOut::create(eng::ScaleTo::create(JUMP_SECONDS, 1.0f), 0.3f)));
}
