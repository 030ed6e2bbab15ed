/*
 * Plays moves on the running play screen by dragging from cell to cell. Every drag is framed by
 * settle, which runs frames until the turn is over, so the bot reads the board and its move count
 * at rest. play asks the policy for a swap, makes it, and compares the move count before and after
 * to tell a real move from one the game undid.
 */
#include "tools/tool/DriveBot.h"

#include <vector>

#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/play/TurnReplay.h"
#include "tools/bot/SwapEvaluator.h"
#include "tools/tool/DriveGame.h"

namespace {

bool playing(std::string& problem) {
    GameScene* game = GameScene::getRunningGameScene();
    if (game && game->_board) return true;
    problem = "no play screen on stage";
    return false;
}

// Needs a play screen with a board; call playing or settle first.
bool decided() { return GameScene::getRunningGameScene()->_board->_gameState != 0; }

}  // namespace

bool DriveBot::settle(DriveGame& game, std::string& problem) {
    if (!playing(problem)) return false;
    for (double waited = 0; !GameScene::getRunningGameScene()->_board->isTurnOver(); waited += DriveGame::FRAME_SECONDS) {
        if (waited > SETTLE_SECONDS) {
            problem = "the board was still busy after 120 s";
            return false;
        }
        game.frame();
        // A frame can take the play screen away, so it is looked up again before the loop
        // condition uses it.
        if (!playing(problem)) return false;
    }
    return true;
}

bool DriveBot::swap(DriveGame& game, int r1, int c1, int r2, int c2, std::string& problem) {
    if (!settle(game, problem)) return false;
    TurnReplay cells;
    cells.adopt(GameScene::getRunningGameScene());
    game.drag(cells.cellCentre(r1, c1), cells.cellCentre(r2, c2));
    return settle(game, problem);
}

bool DriveBot::play(DriveGame& game, int moves, std::string& problem) {
    if (!settle(game, problem)) return false;
    GameScene* scene = GameScene::getRunningGameScene();
    // One more than the moves left, so that the attempt being decided ends the loop and not the
    // count. With 20 left, `wanted` is 21 and the cap below is 93 swaps, undone ones included.
    const int wanted = moves > 0 ? moves : scene->getMovesLeft() + 1;
    const int maxSwaps = 3 * wanted + 30;
    std::vector<BotSwap> refused;
    for (int made = 0, swaps = 0; made < wanted && !decided(); ++swaps) {
        BotSwap chosen;
        const TargetNeeds needs = TargetNeeds::read(*scene);
        if (swaps >= maxSwaps || !_policy.choose(SwapEvaluator::evaluate(*scene->_board, needs), refused, chosen)) {
            problem = "the bot finds no swap left to try";
            return false;
        }
        const int usedBefore = scene->_movesUsed;
        // With a piece already selected, a press on its neighbour swaps those two instead
        // of starting the drag, which also clears the selection: the chosen swap was not
        // tried and stays open.
        const bool held = scene->_board->_selected != nullptr;
        if (!swap(game, chosen.r1, chosen.c1, chosen.r2, chosen.c2, problem)) return false;
        // The pointer is compared before any further use, since another scene means the old one
        // may be gone.
        if (GameScene::getRunningGameScene() != scene) return true;
        if (scene->_movesUsed == usedBefore && !decided()) {
            if (!held) refused.push_back(chosen);
            continue;
        }
        // The board has changed, so swaps refused on the old one may work now.
        refused.clear();
        ++made;
    }
    return true;
}
