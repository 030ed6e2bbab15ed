#pragma once

#include <deque>
#include <functional>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "game/board/SpecialType.h"
#include "game/board/model/ModelObstruction.h"

namespace eng {
class Sprite;
}  // namespace eng

// A non-piece object of the board: blockers and jellies stacked on cells, walls on cell
// edges, warp gates, creators above columns, collectors below them and the jumping
// monster. Each cell has a stack of them; the flags of the top one decide what the cell's
// piece may do (see the board).
//
// _eliminateType says which removed piece marks it: 0 the piece in its own cell, 1 a piece
// in any of the four neighbours, 4 / 5 / 6 / 7 the piece directly above / to the right /
// below / to the left; any other value none (special effects still may, if allowed).
// Picture "obstruction/ob_<id>.png"; id 12 is the colour changer, drawn with
// "obstruction/ob_12_1.png", which recolours its cell's piece at every quiet board.
//
// _turnAction runs at the board's turn phases (1 after every fall, 2 once no run forms)
// and returns the seconds the board waits for it. Falling uses the same waypoint queue as
// pieces, without warp copies or landing squash. The fields are public: the board's rules
// read and set them directly.
class Obstruction : public eng::Node {
public:
    static constexpr int COLOUR_CHANGER_ID = ModelObstruction::COLOUR_CHANGER_ID;

    static Obstruction* create(int id, int row, int col, int eliminateType, bool canThrough, bool canMove,
                               bool canEliminatedByEffect, bool protectElement, int zorder, SpecialType specialType,
                               bool stopElement, bool canDown);
    // An obstruction as the board model holds it (its marks and a gate's partner aside).
    static Obstruction* create(const ModelObstruction& model, int row, int col);
    ~Obstruction() override;
    virtual bool initObstruction(int id, int row, int col, int eliminateType, bool canThrough, bool canMove,
                                 bool canEliminatedByEffect, bool protectElement, int zorder,
                                 SpecialType specialType, bool stopElement, bool canDown);
    bool initFromModel(const ModelObstruction& model, int row, int col);

    // Runs the removal hook, counts the removal for the attempt's tasks, shows the removal
    // animation and takes the obstruction out of its parent. The caller pops it from its
    // stack.
    void remove();

    // The swap: a 0.2 s straight move; returns 0.2.
    float touchMoveTo(int row, int col);
    // Appends the cell's point to the path and runs it after 0.1 s.
    void moveTo(int row, int col);
    void delayMove(int n);
    void doMove();

    int _id = 0;
    int _eliminateType = 0;
    bool _canEliminatedByEffect = false;
    bool _canThrough = false;
    bool _canMove = false;
    bool _protectElement = false;
    bool _stopElement = false;
    bool _canDown = false;
    bool _marked = false;
    eng::Sprite* _sprite = nullptr;
    int _specialType = OBSTRUCTION_PLAIN;
    std::function<float(int phase)> _turnAction;
    std::function<void()> _onRemoved;
    std::deque<eng::Vec2> _path;
    bool _moving = false;
    int _row = 0;
    int _col = 0;

private:
    float changeColour(int phase);
    void showRemoval();
};
