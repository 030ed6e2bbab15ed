#include "game/board/model/BoardModel.h"

#include <string>

bool BoardModel::hasKind(SpecialType kind) const {
    for (const auto& row : _cells) {
        for (const ModelCell& cell : row) {
            for (const ModelObstruction& obstruction : cell.stack) {
                if (obstruction.kind == kind) return true;
            }
        }
    }
    return false;
}

std::array<int, BoardModel::SPAWN_COLOURS> BoardModel::spawnWeights(const eng::TmxProperties& level) {
    std::array<int, SPAWN_COLOURS> weights{};
    for (int colour = 1; colour <= SPAWN_COLOURS; ++colour) {
        weights[colour - 1] = level["e_" + std::to_string(colour)].asInt();
    }
    return weights;
}
