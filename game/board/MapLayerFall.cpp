// Falling and refill: the fall is planned at once on plain cells (FallPlan), pass by pass,
// and then applied to the nodes in the plan's order. Each moved piece gets its waypoints
// padded with wait markers so that all pieces of pass k start together, k - 1 steps of
// 0.1 s after the fall began.
#include "engine/base/Log.h"
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/model/BoardModel.h"
#include "game/playerdata/LevelFile.h"

std::array<int, FallPlan::SPAWN_COLOURS> MapLayer::spawnWeights() const {
    return BoardModel::spawnWeights(_levelProps);
}

int MapLayer::getRdElementIDCanCreate() { return FallPlan::drawColour(spawnWeights()); }

// The fall is the model's; the nodes follow its steps.
void MapLayer::down() {
    BoardModel model = readModel();
    _fallPlan.fall(model, spawnWeights(), _spawnCollectable);
    applyFall();
    if (_fallPlan.depthLimitHit()) {
        eng::log("level file \"%s\": warp gates feed each other in a ring; the fall stops there",
                 LevelFile::path(_level).c_str());
    }
    if (_fallPlan.passLimitHit()) {
        eng::log("level file \"%s\": the fall still moves after %d passes (warp gates in a ring?); it stops here",
                 LevelFile::path(_level).c_str(), MAX_FALL_PASSES);
    }
}

void MapLayer::applyFall() {
    for (auto& row : _elements) {
        for (EliminateElement* piece : row) {
            if (piece) piece->_fallStep = 0;
        }
    }
    for (const FallPlan::Step& step : _fallPlan.steps()) {
        switch (step.kind) {
        case FallPlan::StepKind::MOVE: dropPiece(step); break;
        case FallPlan::StepKind::SPAWN: spawnPiece(step); break;
        case FallPlan::StepKind::OBSTRUCTION: dropObstruction(step); break;
        }
    }
    _maxElementStep = _fallPlan.passes();
    _somethingFell = _fallPlan.somethingFell();
    if (_fallPlan.collectableSpawned()) _spawnCollectable = false;
}

// The empty cell the piece lands on takes the piece's old place.
void MapLayer::dropPiece(const FallPlan::Step& step) {
    EliminateElement* piece = _elements[step.from.row][step.from.col];
    EliminateElement* empty = _elements[step.to.row][step.to.col];
    piece->_fallStep = step.pass;
    piece->delayMove(step.pass - 1);
    piece->moveTo(step.to.row, step.to.col);
    empty->moveEmptyCell(step.from.row, step.from.col);
    _elements[step.to.row][step.to.col] = piece;
    _elements[step.from.row][step.from.col] = empty;
}

// A new piece starts hidden on the creator's cell and shows at its first waypoint.
void MapLayer::spawnPiece(const FallPlan::Step& step) {
    const ModelPiece spawned = FallPlan::spawnedPiece(step.id);
    EliminateElement* piece = EliminateElement::createElement(spawned.id, spawned.colour, step.from.row, step.from.col,
                                                              spawned.special, spawned.collectable, spawned.gift);
    _elements[step.to.row][step.to.col]->removeFromParent();
    _elements[step.to.row][step.to.col] = piece;
    _container->addChild(piece);
    piece->setVisible(false);
    piece->_fallStep = step.pass;
    piece->delayMove(step.pass - 1);
    piece->moveTo(step.to.row, step.to.col);
}

void MapLayer::dropObstruction(const FallPlan::Step& step) {
    auto& from = _obstructions[step.from.row][step.from.col];
    Obstruction* top = from.back();
    top->moveTo(step.to.row, step.to.col);
    _obstructions[step.to.row][step.to.col].push_back(top);
    from.pop_back();
}
