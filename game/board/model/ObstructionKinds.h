#pragma once

#include "game/board/model/ModelObstruction.h"

namespace eng {
class TmxProperties;
}

// What each kind of obstruction is, in one table. The kinds with fixed flags (warp gates,
// collectors, creators, the jumping monster) ignore the flags a level file gives them;
// the plain kinds and walls take theirs from the file.
class ObstructionKinds {
public:
    // An obstruction of a fixed kind, or a plain one with no flags set for any other kind.
    static ModelObstruction fixed(SpecialType kind, int id, int zorder);
    // An object of an "obstruction_N" group (gate partners are found by the reader).
    static ModelObstruction read(const eng::TmxProperties& properties);
    static bool hasFixedFlags(SpecialType kind);
    // Gates, collectors and creators stay for the whole attempt, whatever their flags say.
    static bool isPermanent(SpecialType kind);
};
