#include "game/board/model/BoardReader.h"

#include <climits>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/io/TmxNumber.h"
#include "engine/io/TmxObjectGroup.h"
#include "engine/scene/TmxMap.h"
#include "game/board/LevelPiece.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/ObstructionKinds.h"
#include "game/playerdata/QvDataManager.h"

namespace {

// Why "count" gives no move budget, or "" when it does: a whole number from 1 to
// MAX_MOVES. A level without one would play with no move limit.
std::string countProblem(const eng::TmxProperties& properties) {
    if (!properties.has("count")) return "has no property \"count\" (the number of moves)";
    const std::string& text = properties["count"].asString();
    long long count = 0;
    if (eng::TmxNumber::parseInt(text, count) && count > 0 && count <= BoardReader::MAX_MOVES) return "";
    return "has \"count\" \"" + text + "\": the number of moves must be a whole number from 1 to " +
           std::to_string(BoardReader::MAX_MOVES);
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
    for (int colour = 1; colour <= BoardModel::SPAWN_COLOURS; ++colour) {
        std::string problem = weightProblem(properties, colour);
        if (!problem.empty()) return problem;
        any = any || properties["e_" + std::to_string(colour)].asInt() > 0;
    }
    return any || !creators ? "" : "has creators but no spawn weight e_1 to e_9 above 0";
}

// A point beyond the int range (x = "1e30", or inf and nan from sums of huge coordinates)
// lands on the nearest end of it, far off the grid: the cast itself would be undefined.
int truncatedCell(double cells) {
    if (std::isnan(cells)) return INT_MIN;
    if (cells >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (cells <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(cells);
}

}  // namespace

int BoardReader::rowOfY(float y) {
    float cells = y * (1.0f / board::CELL_SIZE);
    return truncatedCell(static_cast<double>(cells) + 1.5);
}

int BoardReader::colOfX(float x) {
    float cells = x * (1.0f / board::CELL_SIZE);
    return truncatedCell(static_cast<double>(cells) + 0.5);
}

BoardReader::Result BoardReader::read(const eng::TmxMap& map, const std::string& file, BoardModel& model,
                                      std::string& problem) {
    BoardReader reader(file, model);
    problem = reader.readCounters(map);
    if (!problem.empty()) return Result::REFUSED;
    reader.readPieces(*map.getObjectGroup("element"));
    reader.readObstructionGroups(map);
    problem = weightsProblem(model.levelProperties, model.hasKind(CREATOR));
    return problem.empty() ? Result::READ : Result::WEIGHTS_REFUSED;
}

// The move budget and the targets, or why the level gives none.
std::string BoardReader::readCounters(const eng::TmxMap& map) {
    const eng::TmxObjectGroup* group = map.getObjectGroup("element");
    if (!group) return "has no object group \"element\"";
    std::map<std::string, int> targets = QvDataManager::getInstance()->getLevelTarget(&map);
    if (targets.empty()) return "has no readable target (property \"target\" of group \"element\")";
    std::string badCount = countProblem(group->getProperties());
    if (!badCount.empty()) return badCount;
    _model.levelProperties = group->getProperties();
    _model.counters.moves = _model.levelProperties["count"].asInt();
    _model.counters.targets = targets;
    for (const auto& [key, count] : targets) _model.counters.collected[key] = 0;
    return "";
}

void BoardReader::readPieces(const eng::TmxObjectGroup& group) {
    CellUse used{};
    for (const eng::TmxObject& object : group.getObjects()) {
        board::Cell cell;
        if (!claimCell(object, group.getName(), used, cell)) continue;
        LevelPiece p = LevelPiece::read(object.properties, _file, cell.row, cell.col);
        ModelCell& at = _model.at(cell);
        at.exists = true;
        at.piece.id = p.id;
        at.piece.colour = p.type;
        at.piece.special = p.effect;
        at.piece.collectable = p.collectable;
        at.piece.gift = p.gift;
        at.piece.empty = p.id == ModelPiece::EMPTY_ID;
        _model.pieceOrder.push_back(cell);
    }
}

// Groups obstruction_1, obstruction_2, ... up to the first number missing; a group whose
// "isVisible" is "false" is skipped but the numbers go on.
void BoardReader::readObstructionGroups(const eng::TmxMap& map) {
    for (int n = 1;; ++n) {
        const eng::TmxObjectGroup* group = map.getObjectGroup("obstruction_" + std::to_string(n));
        if (!group) return;
        if (group->getProperties()["isVisible"].asString() == "false") continue;
        readObstructions(*group);
    }
}

void BoardReader::readObstructions(const eng::TmxObjectGroup& group) {
    CellUse used{};
    for (const eng::TmxObject& object : group.getObjects()) {
        board::Cell cell;
        if (!claimCell(object, group.getName(), used, cell)) continue;
        ModelObstruction obstruction = ObstructionKinds::read(object.properties);
        if (obstruction.kind == WARP_GATE) obstruction.partner = gatePartner(object, group);
        _model.at(cell).stack.push_back(obstruction);
        _model.obstructionOrder.push_back(cell);
    }
}

// The partner is the first other gate of the group with the same "gateId" and another
// "gateType"; an exit learns its entrance, an entrance its exit. A partner off the grid
// counts as none.
board::Cell BoardReader::gatePartner(const eng::TmxObject& object, const eng::TmxObjectGroup& group) const {
    const eng::TmxProperties& p = object.properties;
    const int gateId = p["gateId"].asInt();
    const int gateType = p["gateType"].asInt();
    if (gateType != ModelObstruction::GATE_EXIT && gateType != ModelObstruction::GATE_ENTRANCE) return {};
    for (const eng::TmxObject& other : group.getObjects()) {
        const eng::TmxProperties& q = other.properties;
        if (&other == &object || q["specialType"].asInt() != WARP_GATE || q["gateId"].asInt() != gateId ||
            q["gateType"].asInt() == gateType) {
            continue;
        }
        const board::Cell partner{rowOfY(other.y), colOfX(other.x)};
        return board::inGrid(partner.row, partner.col) ? partner : board::Cell{};
    }
    return {};
}

bool BoardReader::claimCell(const eng::TmxObject& object, const std::string& group, CellUse& used,
                            board::Cell& cell) const {
    cell.row = rowOfY(object.y);
    cell.col = colOfX(object.x);
    if (!board::inGrid(cell.row, cell.col)) {
        eng::log("level file \"%s\": object %d of group \"%s\" lands on row %d, column %d, off the board "
                 "(rows and columns 0 to 10); it is left out",
                 _file.c_str(), object.id, group.c_str(), cell.row, cell.col);
        return false;
    }
    if (used[cell.row][cell.col]) {
        eng::log("level file \"%s\": object %d of group \"%s\" is a second object of that group on row %d, "
                 "column %d; it is left out",
                 _file.c_str(), object.id, group.c_str(), cell.row, cell.col);
        return false;
    }
    used[cell.row][cell.col] = true;
    return true;
}
