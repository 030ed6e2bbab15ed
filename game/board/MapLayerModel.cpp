// The board's nodes as a board model, and the marks of a wave worked out on the model
// put back on the nodes.
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/WarpGate.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/WaveMarks.h"

namespace {

// Copies the fields by value, so the rules can change the model without touching the node. A new
// flag on Obstruction reaches the rules only once it is copied here as well.
ModelObstruction obstructionModel(const Obstruction& obstruction) {
    ModelObstruction model;
    model.id = obstruction._id;
    model.kind = static_cast<SpecialType>(obstruction._specialType);
    model.zorder = obstruction.getLocalZOrder();
    model.eliminateType = obstruction._eliminateType;
    model.canThrough = obstruction._canThrough;
    model.canMove = obstruction._canMove;
    model.byEffect = obstruction._canEliminatedByEffect;
    model.protectsPiece = obstruction._protectElement;
    model.stopsPiece = obstruction._stopElement;
    model.canDown = obstruction._canDown;
    model.marked = obstruction._marked;
    if (const auto* gate = dynamic_cast<const WarpGate*>(&obstruction)) {
        model.gateType = gate->_gateType;
        // An exit's partner is its entrance and the other way round; a gate of another type keeps
        // the default partner. createObstruction unpacks the same convention.
        if (gate->_gateType == WarpGate::EXIT) model.partner = gate->_entranceCell;
        if (gate->_gateType == WarpGate::ENTRANCE) model.partner = gate->_exitCell;
    }
    return model;
}

}  // namespace

// Takes a snapshot: marks made on it reach the nodes only through applyMarks. A null entry in
// _elements leaves the cell's exists and piece at their defaults, though its obstructions are
// still copied.
BoardModel MapLayer::readModel() const {
    BoardModel model;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            ModelCell& cell = model.at(row, col);
            if (const EliminateElement* piece = _elements[row][col]) {
                cell.exists = true;
                cell.piece = piece->pieceModel();
            }
            // Keeps the node stack's order, last entry on top, because applyMarks pairs the two
            // stacks by index.
            for (const Obstruction* obstruction : _obstructions[row][col]) {
                cell.stack.push_back(obstructionModel(*obstruction));
            }
        }
    }
    return model;
}

// Only what marking changes: marks, kinds, ids and colours, and the colour bombs' targets.
void MapLayer::applyMarks(const BoardModel& model, const WaveMarks& marks) {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const ModelCell& cell = model.at(row, col);
            if (EliminateElement* piece = _elements[row][col]) {
                piece->_marked = cell.piece.marked;
                piece->_effect = cell.piece.special;
                piece->_pendingEffect = cell.piece.pendingSpecial;
                piece->_id = cell.piece.id;
                piece->_type = cell.piece.colour;
            }
            const auto& stack = _obstructions[row][col];
            // Needs a model whose stacks are at least as high as the nodes' ones, so no
            // obstruction may be added between readModel and this call.
            for (size_t i = 0; i < stack.size(); ++i) stack[i]->_marked = cell.stack[i].marked;
        }
    }
    // Clearing first keeps targets of an earlier wave out of superEffect. Bombs that are not
    // listed keep their old targets; markByItem and markCross pass an empty WaveMarks and so
    // change no list.
    for (const BombTargets& bomb : marks.bombs) {
        std::vector<EliminateElement*>& targets = _elements[bomb.bomb.row][bomb.bomb.col]->_bombTargets;
        targets.clear();
        for (board::Cell target : bomb.targets) targets.push_back(_elements[target.row][target.col]);
    }
}
