#pragma once

#include "game/board/Obstruction.h"

class EliminateElement;
class MapLayer;

// A basket below a column. After every fall (turn phase 1) a collectable resting in the
// cell directly above it is taken off the board, counted for its target, and, while the
// targets are not all met, the next spawn of a creator is another collectable.
class Collector : public Obstruction {
public:
    static Collector* create(int id, int row, int col, int zorder);
    bool initCollector(int id, int row, int col, int zorder);

private:
    float collect(int phase);
    void takeOff(MapLayer* board, EliminateElement* piece);
};
