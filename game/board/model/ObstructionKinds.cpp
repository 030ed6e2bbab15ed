/*
 * Builds the plain obstruction values of the board model from a map object's properties. Kinds
 * listed in a constant table take their rule flags from it, and the flag properties in the map are
 * ignored for them; for other kinds each flag is read from the map. Both paths start in the same
 * function, which fills in id, kind and zorder.
 */
#include "game/board/model/ObstructionKinds.h"

#include <string>

#include "engine/io/TmxProperties.h"

namespace {

struct FixedKind {
    SpecialType kind;
    int eliminateType;
    bool canThrough;
    bool canMove;
    bool byEffect;
    bool stopsPiece;
    bool canDown;
    bool permanent;  // no removal or effect ever takes it off the board
};

// No fixed kind protects its piece.
constexpr FixedKind FIXED_KINDS[] = {
    {WARP_GATE, 3, true, false, false, false, false, true},
    {COLLECTOR, 3, false, false, false, false, false, true},
    {CREATOR, 3, true, false, false, false, false, true},
    {JUMP_MONSTER, 1, false, true, true, true, true, false},
};

// Null means the kind is not in the table, which callers take as "flags come from the map".
const FixedKind* fixedKind(SpecialType kind) {
    for (const FixedKind& fixed : FIXED_KINDS) {
        if (fixed.kind == kind) return &fixed;
    }
    return nullptr;
}

// "true" and "false" say it; anything else falls with the piece exactly when it moves with it.
bool readCanDown(const eng::TmxProperties& properties, bool canMove) {
    // Read as text because there are three outcomes: with canMove true, "false" gives false, while
    // an unknown word gives true.
    const std::string& text = properties["canDown"].asString();
    if (text == "true") return true;
    if (text == "false") return false;
    return canMove;
}

}  // namespace

bool ObstructionKinds::hasFixedFlags(SpecialType kind) { return fixedKind(kind) != nullptr; }

bool ObstructionKinds::isPermanent(SpecialType kind) {
    const FixedKind* fixed = fixedKind(kind);
    return fixed && fixed->permanent;
}

ModelObstruction ObstructionKinds::fixed(SpecialType kind, int id, int zorder) {
    ModelObstruction obstruction;
    obstruction.id = id;
    obstruction.kind = kind;
    obstruction.zorder = zorder;
    const FixedKind* fixed = fixedKind(kind);
    // An unlisted kind leaves here with default flags, which read then overwrites.
    if (!fixed) return obstruction;
    obstruction.eliminateType = fixed->eliminateType;
    obstruction.canThrough = fixed->canThrough;
    obstruction.canMove = fixed->canMove;
    obstruction.byEffect = fixed->byEffect;
    obstruction.stopsPiece = fixed->stopsPiece;
    obstruction.canDown = fixed->canDown;
    return obstruction;
}

ModelObstruction ObstructionKinds::read(const eng::TmxProperties& p) {
    const auto kind = static_cast<SpecialType>(p["specialType"].asInt());
    ModelObstruction obstruction = fixed(kind, p["id"].asInt(), p["zorder"].asInt());
    // Must come before the return below: warp gates are in the table and would otherwise leave
    // without their gateType. The partner is not set here.
    if (kind == WARP_GATE) obstruction.gateType = p["gateType"].asInt();
    if (hasFixedFlags(kind)) return obstruction;
    obstruction.eliminateType = p["eliminateType"].asInt();
    obstruction.canThrough = p["canThrough"].asBool();
    obstruction.canMove = p["canMove"].asBool();
    obstruction.byEffect = p["canEliminatedByEffect"].asBool();
    obstruction.protectsPiece = p["protectElement"].asBool();
    obstruction.stopsPiece = p["stopElement"].asBool();
    // Needs canMove already read, since that is the fallback.
    obstruction.canDown = readCanDown(p, obstruction.canMove);
    return obstruction;
}
