#include "game/board/JumpMonster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/action/Actions.h"
#include "game/board/BoardCell.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/model/ObstructionKinds.h"

namespace {

constexpr float JUMP_SECONDS = 0.5f;
// Above, below, right, left: the order the candidates are counted in.
constexpr int NEIGHBOURS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

JumpMonster* JumpMonster::create(int id, int row, int col, int zorder) {
    return eng::createWith(&JumpMonster::initMonster, id, row, col, zorder);
}

bool JumpMonster::initMonster(int id, int row, int col, int zorder) {
    if (!initFromModel(ObstructionKinds::fixed(JUMP_MONSTER, id, zorder), row, col)) return false;
    _turnAction = [this](int phase) { return jump(phase); };
    return true;
}

float JumpMonster::jump(int phase) {
    if (phase != 2) return 0;
    MapLayer* board = MapLayer::boardOf(this);
    if (!board) return 0;
    std::vector<std::pair<int, int>> cells;
    for (const auto& step : NEIGHBOURS) {
        int row = _row + step[0];
        int col = _col + step[1];
        if (!board::inGrid(row, col)) continue;
        EliminateElement* piece = board->_elements[row][col];
        Obstruction* top = board->getTopObstruction(row, col);
        if (piece && piece->_type != 0 && (!top || top->_canThrough)) cells.emplace_back(row, col);
    }
    if (cells.empty()) return 0;
    auto [row, col] = cells[static_cast<size_t>(lrand48()) % cells.size()];
    animateJump(row, col);
    auto& from = board->_obstructions[_row][_col];
    from.erase(std::remove(from.begin(), from.end(), this), from.end());
    board->_obstructions[row][col].push_back(this);
    _row = row;
    _col = col;
    return JUMP_SECONDS;
}

void JumpMonster::animateJump(int row, int col) {
    setScale(0.8f, 1.2f);
    runAction(eng::Sequence::create(eng::JumpTo::create(JUMP_SECONDS, board::cellPoint(row, col), 32, 1),
                                    eng::CallFunc::create([this] { setScale(0.5f); }),
                                    eng::EaseElasticOut::create(eng::ScaleTo::create(JUMP_SECONDS, 1.0f), 0.3f)));
}
