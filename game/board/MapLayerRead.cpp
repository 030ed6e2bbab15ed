// Reading the level file into the board.
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/TmxMap.h"
#include "game/board/BoardHost.h"
#include "game/board/BoardPicture.h"
#include "game/board/Collector.h"
#include "game/board/ElementCreator.h"
#include "game/board/EliminateElement.h"
#include "game/board/JumpMonster.h"
#include "game/board/MapLayer.h"
#include "game/board/TutorialMove.h"
#include "game/board/WarpGate.h"
#include "game/board/model/BoardModel.h"
#include "game/playerdata/LevelFile.h"

namespace {

constexpr const char* STENCIL_PICTURE = "element/e_1_0.png";

}  // namespace

void MapLayer::readMap() {
    clearMap();
    // Stays false through every early return below; only a level that has been fully shown sets it
    // to true.
    _levelLoaded = false;
    _levelProps = eng::TmxProperties();
    const std::string file = LevelFile::path(_level);
    eng::TmxMap* map = eng::TmxMap::create(file);
    if (!map) {
        refuseLevel(nullptr);  // the map reader has logged the file and the problem
        return;
    }
    map->setPosition(-32, -32);
    _container->addChild(map, 0);
    BoardModel model;
    std::string problem;
    const BoardReader::Result result = BoardReader::read(*map, file, model, problem);
    if (result == BoardReader::Result::REFUSED) {
        refuseLevel(problem.c_str());
        return;
    }
    // Has to come before the weights check: refuseLevel resets these properties and calls initInfo
    // again with no moves and no targets, so its values must be the last ones set.
    _levelProps = model.levelProperties;
    if (_host) _host->initInfo(model.counters.moves, model.counters.targets);
    if (result == BoardReader::Result::WEIGHTS_REFUSED) {
        refuseLevel(problem.c_str());
        return;
    }
    showModel(model);
    _levelLoaded = true;
}

// An empty board: no cells, no moves, no targets. Nothing on it can be touched, so no
// turn ever ends and the attempt can be neither won nor lost.
void MapLayer::refuseLevel(const char* problem) {
    // Null means the problem has already been logged, so only the board is emptied.
    if (problem) {
        eng::log("level file \"%s\" %s; the board stays empty and the level cannot be played",
                 LevelFile::path(_level).c_str(), problem);
    }
    _levelProps = eng::TmxProperties();
    if (_host) _host->initInfo(0, {});
    // A fresh stencil without any cells replaces the previous one, so no cell shape from an
    // earlier level remains in the clipper.
    _stencil = eng::Node::create();
    _clipper->setStencil(_stencil);
}

// The nodes in the order the level file lists their objects: pieces, then obstructions.
void MapLayer::showModel(const BoardModel& model) {
    // Must be in place before the loops, since addStencilCell adds to whatever _stencil points at.
    _stencil = eng::Node::create();
    _clipper->setStencil(_stencil);
    for (board::Cell cell : model.pieceOrder) {
        const ModelPiece& p = model.at(cell).piece;
        auto* piece =
            EliminateElement::createElement(p.id, p.colour, cell.row, cell.col, p.special, p.collectable, p.gift);
        _elements[cell.row][cell.col] = piece;
        _container->addChild(piece);
        addStencilCell(piece->getPosition());
    }
    for (board::Cell cell : model.obstructionOrder) {
        auto& stack = _obstructions[cell.row][cell.col];
        // The height reached so far picks the next model entry. For a cell listed twice in
        // obstructionOrder, the first visit finds size 0 and takes stack[0], the second finds size
        // 1 and takes stack[1], so the nodes end up in the model's order. This relies on the stack
        // being empty when the loop starts.
        const ModelObstruction& o = model.at(cell).stack[stack.size()];
        Obstruction* obstruction = createObstruction(o, cell);
        installRemovalHook(obstruction, o.id);
        stack.push_back(obstruction);
        _container->addChild(obstruction);
    }
}

Obstruction* MapLayer::createObstruction(const ModelObstruction& o, board::Cell cell) {
    switch (o.kind) {
        case WARP_GATE: {
            // The single partner goes to the side the gate leads to. An entrance at row 2 with
            // partner row 7 gets row 7 as its exit cell and a default entrance cell; an exit gets
            // the reverse.
            const board::Cell exitCell = o.gateType == WarpGate::ENTRANCE ? o.partner : board::Cell();
            const board::Cell entranceCell = o.gateType == WarpGate::EXIT ? o.partner : board::Cell();
            return WarpGate::create(o.id, cell.row, cell.col, o.zorder, exitCell, entranceCell, o.gateType);
        }
        case COLLECTOR:
            // The other stencil cells come from pieces alone, so a collector adds its own and does
            // not depend on a piece lying in its cell.
            addStencilCell(board::cellPoint(cell.row, cell.col));
            return Collector::create(o.id, cell.row, cell.col, o.zorder);
        case CREATOR:
            return ElementCreator::create(o.id, cell.row, cell.col, o.zorder);
        case JUMP_MONSTER:
            return JumpMonster::create(o.id, cell.row, cell.col, o.zorder);
        default:
            return Obstruction::create(o, cell.row, cell.col);
    }
}

// Removing the obstruction counts it for every "o" target that names its id.
void MapLayer::installRemovalHook(Obstruction* obstruction, int id) {
    // The id is copied, while _host is read through this when the hook runs, so the host set at
    // that moment gets the count and a null host is skipped.
    obstruction->_onRemoved = [this, id] {
        if (_host) _host->collectObstruction(id);
    };
}

void MapLayer::addStencilCell(const eng::Vec2& position) {
    eng::Sprite* cell = board::picture(STENCIL_PICTURE);
    // The position is used as given, so callers must pass it in the coordinates that piece
    // positions and cellPoint share.
    cell->setPosition(position);
    _stencil->addChild(cell);
}

// The pieces in the guide's cells right after reading, before any fall.
void MapLayer::prepareGuide() {
    const TutorialMove* guide = TutorialMove::of(_level);
    if (!guide) return;
    auto at = [this](board::Cell cell) { return _elements[cell.row][cell.col]; };
    for (board::Cell cell : guide->highlighted) {
        // Pointers to the pieces are kept, not their cells, so the tip still follows a piece that
        // dropPiece has moved. Highlighted cells without a piece are left out.
        if (EliminateElement* piece = at(cell)) _guideElements.push_back(piece);
    }
    // Either one may be null when its cell holds no piece; guideTip checks both before it shows
    // the hand.
    _guideFrom = at(guide->from);
    _guideTo = at(guide->to);
}
