/*
 * Lets obstructions act on the board model, in two separate passes. After a fall, each collector
 * takes a collectable from the cell above it through RemovalRules, so it counts like any removed
 * piece. Once the board is quiet, the acting obstructions are listed first and then run one by one
 * against the live model. A monster's hop changes its stack, so the positions still waiting in
 * that list are corrected after each hop.
 */
#include "game/board/model/TurnActions.h"

#include <cstdlib>
#include <iterator>

#include "game/board/model/FallPlan.h"
#include "game/board/model/RemovalRules.h"

namespace {

// Above, below, right, left: the order the monster counts its candidates in.
constexpr int NEIGHBOURS[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

bool TurnActions::collects(const BoardModel& model, board::Cell basket) {
    // Rows count upwards, so the cell above row 2 is row 3. A basket in the top row has no cell
    // above and collects nothing.
    const board::Cell above{basket.row + 1, basket.col};
    if (!board::inGrid(above.row, above.col)) return false;
    const ModelCell& cell = model.at(above);
    return cell.exists && !cell.piece.empty && cell.piece.collectable;
}

std::vector<RemovedPiece> TurnActions::collectAfterFall(BoardModel& model) {
    std::vector<RemovedPiece> taken;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            // collects has already confirmed that row + 1 is on the grid and holds a piece, which
            // the next line relies on when it indexes that cell.
            if (!model.at(row, col).hasKind(COLLECTOR) || !collects(model, {row, col})) continue;
            taken.push_back(RemovalRules::removePiece(model.at(row + 1, col).piece, model.counters));
            taken.back().cell = {row + 1, col};
        }
    }
    return taken;
}

std::vector<ObstructionAction> TurnActions::actWhenQuiet(BoardModel& model, const Weights& weights) {
    std::vector<ObstructionAction> done;
    // Listed before anything moves, so a monster that hops to a cell later in the order is not met
    // there and run a second time.
    std::vector<Actor> acting = actors(model);
    for (size_t i = 0; i < acting.size(); ++i) {
        ObstructionAction action;
        action.cell = acting[i].cell;
        action.index = acting[i].index;
        if (acting[i].kind == JUMP_MONSTER) {
            // A monster that stays leaves its stack as it was, so there are no indexes to correct
            // and nothing to report.
            if (!hop(model, action.cell, action.index, action.to)) continue;
            // action.cell still names the stack the monster left; its new cell is in action.to.
            moved(acting, i, action.cell, action.index);
        } else {
            action.kind = ObstructionAction::Kind::RECOLOUR;
            if (!recolour(model, action.cell, weights, action.colour)) continue;
        }
        done.push_back(action);
    }
    return done;
}

bool TurnActions::hop(BoardModel& model, board::Cell at, size_t index, board::Cell& to) {
    std::vector<board::Cell> cells;
    for (const auto& step : NEIGHBOURS) {
        const board::Cell cell{at.row + step[0], at.col + step[1]};
        if (!board::inGrid(cell.row, cell.col)) continue;
        const ModelCell& there = model.at(cell);
        const ModelObstruction* top = there.top();
        // A colour of 0 rules a cell out, and so does a top that blocks pieces; a bare cell with a
        // coloured piece qualifies.
        if (there.exists && there.piece.colour != 0 && (!top || top->canThrough)) cells.push_back(cell);
    }
    if (cells.empty()) return false;
    // With three candidates a draw of 7 gives 7 % 3 = 1, the second one found, so reordering
    // NEIGHBOURS would change where the same draw leads.
    to = cells[static_cast<size_t>(lrand48()) % cells.size()];
    auto& from = model.at(at).stack;
    // Copied by value, since the erase below would leave a reference into the vector pointing at
    // the wrong entry or past the end.
    const ModelObstruction monster = from[index];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    // Landing on top keeps the indexes of everything already in that stack, so only the stack it
    // left needs correcting.
    model.at(to).stack.push_back(monster);
    return true;
}

bool TurnActions::recolour(BoardModel& model, board::Cell at, const Weights& weights, int& colour) {
    // Drawn before the checks, so each changer uses up its draw whether or not its piece can take
    // the colour, and later actors' draws do not shift.
    colour = FallPlan::drawColour(weights);
    if (!board::inGrid(at.row, at.col)) return false;
    const ModelCell& cell = model.at(at);
    ModelPiece& piece = model.at(at).piece;
    if (!cell.exists || piece.empty || piece.special != 0 || piece.collectable) return false;
    // Both fields must change together: hop looks at the colour, while removal counts the piece
    // towards its target by id.
    piece.id = colour;
    piece.colour = colour;
    return true;
}

std::vector<TurnActions::Actor> TurnActions::actors(const BoardModel& model) {
    std::vector<Actor> acting;
    for (int row = 0; row < board::GRID; ++row) {
        for (int col = 0; col < board::GRID; ++col) {
            const auto& stack = model.at(row, col).stack;
            // Bottom first, and the index is kept because hop needs the exact position within the
            // stack.
            for (size_t i = 0; i < stack.size(); ++i) {
                if (actsWhenQuiet(stack[i])) acting.push_back({{row, col}, i, stack[i].kind});
            }
        }
    }
    return acting;
}

// The monster and, of every other kind but the collector, an obstruction with the colour
// changer's id.
bool TurnActions::actsWhenQuiet(const ModelObstruction& obstruction) {
    if (obstruction.kind == JUMP_MONSTER) return true;
    return obstruction.kind != COLLECTOR && obstruction.id == ModelObstruction::COLOUR_CHANGER_ID;
}

// The actors still to come that stood above the one that left their stack are one lower.
void TurnActions::moved(std::vector<Actor>& actors, size_t done, board::Cell from, size_t index) {
    // Starts after the current actor, as the earlier ones have finished. If a monster leaves index
    // 0, a changer waiting at index 2 of that stack is now at index 1.
    for (size_t i = done + 1; i < actors.size(); ++i) {
        if (actors[i].cell == from && actors[i].index > index) actors[i].index -= 1;
    }
}
