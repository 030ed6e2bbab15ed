/*
 * Sets a creator up from the fixed CREATOR model for its id; unlike Collector it installs no turn
 * action.
 */
#include "game/board/ElementCreator.h"
#include "game/board/model/ObstructionKinds.h"

ElementCreator* ElementCreator::create(int id, int row, int col, int zorder) {
    return eng::createWith(&ElementCreator::initCreator, id, row, col, zorder);
}

bool ElementCreator::initCreator(int id, int row, int col, int zorder) {
    return initFromModel(ObstructionKinds::fixed(CREATOR, id, zorder), row, col);
}
