// Reading the level file into the board.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/TmxNumber.h"
#include "engine/io/TmxObjectGroup.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/TmxMap.h"
#include "game/board/BoardHost.h"
#include "game/board/BoardPicture.h"
#include "game/board/Collector.h"
#include "game/board/ElementCreator.h"
#include "game/board/EliminateElement.h"
#include "game/board/JumpMonster.h"
#include "game/board/LevelPiece.h"
#include "game/board/MapLayer.h"
#include "game/board/TutorialMove.h"
#include "game/board/WarpGate.h"
#include "game/playerdata/LevelFile.h"
#include "game/playerdata/QvDataManager.h"

namespace {

constexpr const char* STENCIL_PICTURE = "element/e_1_0.png";

// "true" and "false" say it; anything else falls with the piece exactly when it moves with it.
bool readCanDown(const eng::TmxProperties& properties, bool canMove) {
    const std::string& text = properties["canDown"].asString();
    if (text == "true") return true;
    if (text == "false") return false;
    return canMove;
}

// Why "count" gives no move budget, or "" when it does: a whole number from 1 to
// MAX_MOVES. A level without one would play with no move limit.
std::string countProblem(const eng::TmxProperties& properties) {
    if (!properties.has("count")) return "has no property \"count\" (the number of moves)";
    const std::string& text = properties["count"].asString();
    long long count = 0;
    if (eng::TmxNumber::parseInt(text, count) && count > 0 && count <= MapLayer::MAX_MOVES) return "";
    return "has \"count\" \"" + text + "\": the number of moves must be a whole number from 1 to " +
           std::to_string(MapLayer::MAX_MOVES);
}

// Why a weight "e_N" cannot be used, or "" when it can: missing, or a whole percent 0..100.
std::string weightProblem(const eng::TmxProperties& properties, int colour) {
    const std::string name = "e_" + std::to_string(colour);
    if (!properties.has(name)) return "";
    const std::string& text = properties[name].asString();
    long long weight = 0;
    if (eng::TmxNumber::parseInt(text, weight) && weight >= 0 && weight <= 100) return "";
    return "has spawn weight \"" + name + "\" \"" + text + "\": a weight must be a whole percent from 0 to 100";
}

// Why the weights cannot colour new pieces, or "". The shuffle and the colour changer
// draw from them too. With creators and the weights all 0 (or missing) every new piece
// would be colour 1, and a column of one colour matches and refills for ever.
std::string weightsProblem(const eng::TmxProperties& properties, bool creators) {
    bool any = false;
    for (int colour = 1; colour <= FallPlan::SPAWN_COLOURS; ++colour) {
        std::string problem = weightProblem(properties, colour);
        if (!problem.empty()) return problem;
        any = any || properties["e_" + std::to_string(colour)].asInt() > 0;
    }
    return any || !creators ? "" : "has creators but no spawn weight e_1 to e_9 above 0";
}

}  // namespace

void MapLayer::readMap() {
    clearMap();
    _levelLoaded = false;
    _levelProps = eng::TmxProperties();
    eng::TmxMap* map = eng::TmxMap::create(LevelFile::path(_level));
    if (!map) {
        refuseLevel(nullptr);  // the map reader has logged the file and the problem
        return;
    }
    map->setPosition(-32, -32);
    _container->addChild(map, 0);
    if (!readElementGroup(*map)) return;
    readObstructionGroups(*map);
    if (!checkSpawnWeights()) return;
    _levelLoaded = true;
}

bool MapLayer::checkSpawnWeights() {
    const std::string problem = weightsProblem(_levelProps, hasCreator());
    if (problem.empty()) return true;
    clearMap();
    refuseLevel(problem.c_str());
    return false;
}

bool MapLayer::hasCreator() const {
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            if (findStick(row, col, CREATOR)) return true;
        }
    }
    return false;
}

// An empty board: no cells, no moves, no targets. Nothing on it can be touched, so no
// turn ever ends and the attempt can be neither won nor lost.
void MapLayer::refuseLevel(const char* problem) {
    if (problem) {
        eng::log("level file \"%s\" %s; the board stays empty and the level cannot be played",
                 LevelFile::path(_level).c_str(), problem);
    }
    _levelProps = eng::TmxProperties();
    if (_host) _host->initInfo(0, {});
    _stencil = eng::Node::create();
    _clipper->setStencil(_stencil);
}

bool MapLayer::readElementGroup(const eng::TmxMap& map) {
    const eng::TmxObjectGroup* group = map.getObjectGroup("element");
    if (!group) {
        refuseLevel("has no object group \"element\"");
        return false;
    }
    std::map<std::string, int> targets = QvDataManager::getInstance()->getLevelTarget(&map);
    if (targets.empty()) {
        refuseLevel("has no readable target (property \"target\" of group \"element\")");
        return false;
    }
    const std::string badCount = countProblem(group->getProperties());
    if (!badCount.empty()) {
        refuseLevel(badCount.c_str());
        return false;
    }
    _levelProps = group->getProperties();
    if (_host) _host->initInfo(_levelProps["count"].asInt(), targets);
    _stencil = eng::Node::create();
    _clipper->setStencil(_stencil);
    readElements(*group);
    return true;
}

void MapLayer::readElements(const eng::TmxObjectGroup& group) {
    CellUse used{};
    for (const eng::TmxObject& object : group.getObjects()) {
        board::Cell cell;
        if (!claimCell(object, group.getName(), used, cell)) continue;
        LevelPiece p = LevelPiece::read(object.properties, LevelFile::path(_level), cell.row, cell.col);
        auto* piece = EliminateElement::createElement(p.id, p.type, cell.row, cell.col, p.effect, p.collectable, p.gift);
        _elements[cell.row][cell.col] = piece;
        _container->addChild(piece);
        addStencilCell(piece->getPosition());
    }
}

// Groups obstruction_1, obstruction_2, ... up to the first number missing; a group whose
// "isVisible" is "false" is skipped but the numbers go on.
void MapLayer::readObstructionGroups(const eng::TmxMap& map) {
    for (int n = 1;; ++n) {
        const eng::TmxObjectGroup* group = map.getObjectGroup("obstruction_" + std::to_string(n));
        if (!group) return;
        if (group->getProperties()["isVisible"].asString() == "false") continue;
        readObstructions(*group);
    }
}

void MapLayer::readObstructions(const eng::TmxObjectGroup& group) {
    CellUse used{};
    for (const eng::TmxObject& object : group.getObjects()) {
        board::Cell cell;
        if (!claimCell(object, group.getName(), used, cell)) continue;
        Obstruction* obstruction = createObstruction(object, group, cell);
        installRemovalHook(obstruction, object.properties["id"].asInt());
        _obstructions[cell.row][cell.col].push_back(obstruction);
        _container->addChild(obstruction);
    }
}

// Gates, collectors, creators and the monster have fixed flags; the object's are not read.
Obstruction* MapLayer::createObstruction(const eng::TmxObject& object, const eng::TmxObjectGroup& group, board::Cell cell) {
    const eng::TmxProperties& p = object.properties;
    int id = p["id"].asInt();
    int zorder = p["zorder"].asInt();
    int special = p["specialType"].asInt();
    switch (special) {
        case WARP_GATE:
            return createGate(object, group, cell, zorder);
        case COLLECTOR:
            addStencilCell(board::cellPoint(cell.row, cell.col));
            return Collector::create(id, cell.row, cell.col, zorder);
        case CREATOR:
            return ElementCreator::create(id, cell.row, cell.col, zorder);
        case JUMP_MONSTER:
            return JumpMonster::create(id, cell.row, cell.col, zorder);
        default: {
            bool canMove = p["canMove"].asBool();
            return Obstruction::create(id, cell.row, cell.col, p["eliminateType"].asInt(), p["canThrough"].asBool(),
                                       canMove, p["canEliminatedByEffect"].asBool(), p["protectElement"].asBool(),
                                       zorder, static_cast<SpecialType>(special), p["stopElement"].asBool(),
                                       readCanDown(p, canMove));
        }
    }
}

// The partner is the first other gate of the group with the same "gateId" and another
// "gateType"; an exit learns its entrance, an entrance its exit. A partner off the grid
// counts as none.
WarpGate* MapLayer::createGate(const eng::TmxObject& object, const eng::TmxObjectGroup& group, board::Cell cell,
                               int zorder) {
    const eng::TmxProperties& p = object.properties;
    int gateId = p["gateId"].asInt();
    int gateType = p["gateType"].asInt();
    board::Cell partner;
    for (const eng::TmxObject& other : group.getObjects()) {
        if (gateType != WarpGate::EXIT && gateType != WarpGate::ENTRANCE) break;
        const eng::TmxProperties& q = other.properties;
        if (&other == &object || q["specialType"].asInt() != WARP_GATE || q["gateId"].asInt() != gateId ||
            q["gateType"].asInt() == gateType) {
            continue;
        }
        int row = getRowByY(other.y);
        int col = getColByX(other.x);
        if (board::inGrid(row, col)) partner = board::Cell{row, col};
        break;
    }
    board::Cell exitCell = gateType == WarpGate::ENTRANCE ? partner : board::Cell();
    board::Cell entranceCell = gateType == WarpGate::EXIT ? partner : board::Cell();
    return WarpGate::create(p["id"].asInt(), cell.row, cell.col, zorder, exitCell, entranceCell, gateType);
}

// Removing the obstruction counts it for every "o" target that names its id.
void MapLayer::installRemovalHook(Obstruction* obstruction, int id) {
    obstruction->_onRemoved = [this, id] {
        if (_host) _host->collectObstruction(id);
    };
}

bool MapLayer::claimCell(const eng::TmxObject& object, const std::string& group, CellUse& used, board::Cell& cell) const {
    cell.row = getRowByY(object.y);
    cell.col = getColByX(object.x);
    const std::string file = LevelFile::path(_level);
    if (!board::inGrid(cell.row, cell.col)) {
        eng::log("level file \"%s\": object %d of group \"%s\" lands on row %d, column %d, off the board "
                 "(rows and columns 0 to 10); it is left out",
                 file.c_str(), object.id, group.c_str(), cell.row, cell.col);
        return false;
    }
    if (used[cell.row][cell.col]) {
        eng::log("level file \"%s\": object %d of group \"%s\" is a second object of that group on row %d, "
                 "column %d; it is left out",
                 file.c_str(), object.id, group.c_str(), cell.row, cell.col);
        return false;
    }
    used[cell.row][cell.col] = true;
    return true;
}

void MapLayer::addStencilCell(const eng::Vec2& position) {
    eng::Sprite* cell = board::picture(STENCIL_PICTURE);
    cell->setPosition(position);
    _stencil->addChild(cell);
}

// The pieces in the guide's cells right after reading, before any fall.
void MapLayer::prepareGuide() {
    const TutorialMove* guide = TutorialMove::of(_level);
    if (!guide) return;
    auto at = [this](board::Cell cell) { return _elements[cell.row][cell.col]; };
    for (board::Cell cell : guide->highlighted) {
        if (EliminateElement* piece = at(cell)) _guideElements.push_back(piece);
    }
    _guideFrom = at(guide->from);
    _guideTo = at(guide->to);
}
