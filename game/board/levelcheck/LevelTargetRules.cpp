/*
 * Judges whether the board can supply what each target asks for and reports the targets it cannot.
 * A key is split into a letter and an id: "e" leads to the piece check, any other letter to the
 * obstruction check, and an empty text from either means no problem. Pieces may be placed or
 * spawned, while obstructions count only as placed.
 */
#include "game/board/levelcheck/LevelTargetRules.h"

#include <cstdlib>
#include <vector>

#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/levelcheck/LevelFeed.h"
#include "game/board/levelcheck/LevelReport.h"

namespace {

constexpr int SPAWN_COLOURS = FallPlan::SPAWN_COLOURS;

// Clearing the obstruction needs everything above it in its stack to go first.
bool clearable(const std::vector<ModelObstruction>& stack, size_t index) {
    // The test starts at the obstruction itself and runs to the top: in a stack of three, index 1
    // needs entries 1 and 2 removable, and entry 0 does not matter.
    for (size_t i = index; i < stack.size(); ++i) {
        if (!LevelFeed::canBeRemoved(stack[i])) return false;
    }
    return true;
}

}  // namespace

void LevelTargetRules::check(const std::map<std::string, int>& targets, LevelReport& report) const {
    for (const auto& [key, count] : targets) {
        std::string target = key + "-" + std::to_string(count);
        // Skipping the letter leaves the number: "e50" gives 50, "o12" gives 12.
        int id = std::atoi(key.c_str() + 1);
        std::string problem;
        if (count <= 0) problem = "asks for none";
        else if (key[0] == 'e') problem = pieceProblem(id, count);
        else problem = obstructionProblem(id, count);
        if (!problem.empty()) report.add("target " + target + " " + problem);
    }
}

bool LevelTargetRules::spawns(int colour) const {
    // The range is tested before the weight is read: colour 1 uses index 0 and colour 9 index 8,
    // and other ids would fall outside the array.
    if (colour < 1 || colour > SPAWN_COLOURS || _feed.spawnCells().empty()) return false;
    return _board.spawnWeights()[colour - 1] > 0;
}

std::string LevelTargetRules::pieceProblem(int id, int count) const {
    int placed = placedPieces(id);
    if (id == EliminateElement::COLLECTABLE_ID) {
        if (_feed.collectingCells().empty()) return "cannot be met: no collector lies below a board cell";
        if (placed == 0) return "cannot be met: the board holds no collectable";
        // With one collectable placed, creators may make up a shortfall: a target of 3 with 2
        // placed is refused here only when no cell spawns.
        if (placed < count && _feed.spawnCells().empty()) {
            return "cannot be met: no creator brings new collectables and only " + std::to_string(placed) +
                   " are placed";
        }
        return "";
    }
    // A colour bomb is made from a run of five, which spawned pieces can form.
    bool made = id == EliminateElement::COLOUR_BOMB_ID ? !_feed.spawnCells().empty() : spawns(id);
    // Either source is enough alone; the two are not added up, because spawning is treated as a
    // supply without limit.
    if (made || placed >= count) return "";
    std::string why = id >= 1 && id <= SPAWN_COLOURS
                          ? "colour " + std::to_string(id) + " never spawns (no creator, or spawn weight e_" +
                                std::to_string(id) + " is 0)"
                          : "pieces of id " + std::to_string(id) + " never spawn";
    return "cannot be met: " + why + " and the board holds " + std::to_string(placed);
}

std::string LevelTargetRules::obstructionProblem(int id, int count) const {
    int clearableCount = clearableObstructions(id);
    if (clearableCount >= count) return "";
    return "cannot be met: the board holds " + std::to_string(clearableCount) + " obstructions of id " +
           std::to_string(id) + " that can be cleared";
}

int LevelTargetRules::placedPieces(int id) const {
    int placed = 0;
    for (const auto& row : _board._elements) {
        for (const EliminateElement* piece : row) placed += piece && !piece->isEmptyCell() && piece->_id == id;
    }
    return placed;
}

int LevelTargetRules::clearableObstructions(int id) const {
    int found = 0;
    const BoardModel model = _board.readModel();
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const auto& stack = model.at(row, col).stack;
            // Each layer counts by itself: two obstructions of the id in one stack add 2 when both
            // can be cleared.
            for (size_t i = 0; i < stack.size(); ++i) found += stack[i].id == id && clearable(stack, i);
        }
    }
    return found;
}
