#pragma once

#include <vector>

#include "game/board/model/ModelObstruction.h"
#include "game/board/model/ModelPiece.h"

// One cell of the board model: whether the level has a cell there, its piece, and its
// obstruction stack, bottom first (the last entry is the top).
struct ModelCell {
    bool exists = false;
    ModelPiece piece;
    std::vector<ModelObstruction> stack;

    const ModelObstruction* top() const { return stack.empty() ? nullptr : &stack.back(); }
    ModelObstruction* top() { return stack.empty() ? nullptr : &stack.back(); }
    bool hasKind(SpecialType kind) const {
        for (const ModelObstruction& obstruction : stack) {
            if (obstruction.kind == kind) return true;
        }
        return false;
    }
};
