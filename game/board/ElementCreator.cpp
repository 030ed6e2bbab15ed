/*
 * Builds a creator through the shared obstruction setup with the CREATOR kind and adds no
 * behaviour of its own.
 */
#include "game/board/ElementCreator.h"

ElementCreator* ElementCreator::create(int id, int row, int col, int zorder) {
    return eng::createWith(&ElementCreator::initCreator, id, row, col, zorder);
}

bool ElementCreator::initCreator(int id, int row, int col, int zorder) {
    return initObstruction(id, row, col, 3, true, false, false, false, zorder, CREATOR, false, false);
}
