/*
 * Plays one level from a pair of seeds and reports how it ended. play() derives the seeds and
 * hands over to playSeeded(), which opens the level through a TurnReplay, hangs a per-frame
 * watcher on the running scene and lets playTurns() swap until the game ends or a limit is
 * reached. The watcher exists because the moves left at the win can be gone by the time a swap
 * returns. It shares a WinWatch with the runner, which reads it once the turns are over.
 */
#include "tools/bot/AttemptRunner.h"

#include <chrono>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/board/MapLayer.h"
#include "game/play/GameScene.h"
#include "game/play/TurnReplay.h"
#include "tools/bot/BotPolicy.h"
#include "tools/bot/BotRandom.h"
#include "tools/bot/SwapEvaluator.h"

namespace {

constexpr int TARGETS_MET = 1;
constexpr int OUT_OF_MOVES = 2;
constexpr int LOST = 3;
constexpr std::uint64_t BOT_STREAM = 0xb07b07b07ull;
constexpr const char* WATCH_KEY = "autoplayWinWatch";

// Game time is counted in frames, not taken from a clock, so limits based on it do not depend on
// the machine's speed.
double gameSecondsSince(unsigned long long frames) {
    return static_cast<double>(eng::Director::getInstance()->getTotalFrames() - frames) * TurnReplay::FRAME_SECONDS;
}

}  // namespace

// Run seed, level and attempt are mixed in one after the other, so swapping the values of level
// and attempt leads to a different key. The mask keeps 31 bits: the seed is never negative and
// fits a long of 32 bits.
long AttemptRunner::gameSeed(std::uint64_t runSeed, int level, int attempt) {
    std::uint64_t key = BotRandom::mix(runSeed);
    key = BotRandom::mix(key ^ static_cast<std::uint64_t>(level) * 0x100000001b3ull);
    key = BotRandom::mix(key ^ static_cast<std::uint64_t>(attempt));
    return static_cast<long>(key & 0x7fffffff);
}

// Depends on the game seed alone, so a game seed taken from a report is enough to work out the
// bot's seed again for playSeeded().
std::uint64_t AttemptRunner::botSeed(long gameSeed) {
    return BotRandom::mix(static_cast<std::uint64_t>(gameSeed) ^ BOT_STREAM);
}

AttemptResult AttemptRunner::play(int level, int attempt, std::uint64_t runSeed) const {
    const long seed = gameSeed(runSeed, level, attempt);
    AttemptResult result = playSeeded(level, seed, botSeed(seed));
    result.attempt = attempt;
    return result;
}

// A node of the attempt's own stage looks at the board every frame; it goes with the
// stage when the next attempt replaces it. Without drawing, the frame driver skips the
// draw; the rules never depend on it, so the game plays exactly as drawn.
std::shared_ptr<AttemptRunner::WinWatch> AttemptRunner::watchStage(TurnReplay& replay, bool drawFrames) {
    auto watch = std::make_shared<WinWatch>();
    eng::Director* director = eng::Director::getInstance();
    director->setDrawingEnabled(drawFrames);
    eng::Scene* stage = director->getRunningScene();
    // With no running scene the caller still gets a valid WinWatch, with its counts at zero.
    if (!stage) return watch;
    eng::Node* watcher = eng::Node::create();
    GameScene* scene = replay.scene();
    MapLayer* board = replay.board();
    watcher->schedule(
        [watch, scene, board](float) {
            // Only the growth since the last look is counted. If the scene's count goes from 1 to
            // 3 with 4 moves used, 2 early notices are added; with 6 moves used none are, but the
            // new count is still remembered so that it is not added later.
            if (scene->_reshuffleNotices > watch->notices) {
                if (scene->_movesUsed <= EARLY_MOVES) watch->earlyNotices += scene->_reshuffleNotices - watch->notices;
                watch->notices = scene->_reshuffleNotices;
            }
            // Only the first frame in this state is recorded; later frames would overwrite the
            // figure while the bonus uses up the moves.
            if (watch->seen || board->_gameState != TARGETS_MET) return;
            watch->seen = true;
            watch->movesLeft = scene->getMovesLeft();
        },
        WATCH_KEY);
    stage->addChild(watcher);
    return watch;
}

AttemptResult AttemptRunner::playSeeded(int level, long gameSeed, std::uint64_t botSeed) const {
    const auto started = std::chrono::steady_clock::now();
    // Taken before the level is opened, so the reported game time includes the opening.
    // playTurns() takes its own starting frame, and its limit leaves the opening out.
    const unsigned long long frames = eng::Director::getInstance()->getTotalFrames();
    AttemptResult result;
    result.level = level;
    result.gameSeed = gameSeed;
    result.botSeed = botSeed;
    TurnReplay replay;
    const bool settled = replay.start(level, gameSeed);
    // Tested before `settled`, so a level that did not load keeps the default outcome FAILED and
    // is not reported as STUCK.
    if (!replay.scene() || !replay.board() || !replay.board()->isLevelLoaded()) {
        result.why = "the level could not be played (see the log line naming its file)";
    } else if (!settled) {
        result.outcome = AttemptResult::Outcome::STUCK;
        result.why = "the opening board never settled";
    } else {
        std::shared_ptr<WinWatch> watch = watchStage(replay, _options.drawFrames);
        playTurns(replay, result);
        result.reshuffles = replay.scene()->_reshuffleNotices;
        result.earlyReshuffles = watch->earlyNotices;
        if (result.outcome == AttemptResult::Outcome::WON) {
            result.stars = replay.scene()->_stars;
            result.movesLeft = watch->movesLeft;
        }
    }
    if (replay.scene()) result.targetsLeft = replay.scene()->getRemainingTotal();
    result.boardHash = replay.boardHash();
    result.gameSeconds = gameSecondsSince(frames);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

// One swap per quiet board until the state says the attempt is over. A swap the game
// swaps back changes nothing, so it is not tried again on the same board.
void AttemptRunner::playTurns(TurnReplay& replay, AttemptResult& result) const {
    GameScene* scene = replay.scene();
    MapLayer* board = replay.board();
    const unsigned long long frames = eng::Director::getInstance()->getTotalFrames();
    // Swaps the game refuses count against this limit too. With the default options a level of 20
    // moves allows 3 * 20 + 30 = 90 swaps and 120 * 20 + 600 = 3000 seconds of game time.
    const int maxTurns = _options.turnsPerMove * scene->_moves + _options.extraTurns;
    const double maxSeconds = _options.gameSecondsPerMove * scene->_moves + _options.extraGameSeconds;
    BotPolicy policy(result.botSeed);
    std::vector<BotSwap> refused;
    // Set in advance, so the early returns below only have to give a reason; the outcome changes
    // only when an end state is found.
    result.outcome = AttemptResult::Outcome::STUCK;
    for (;;) {
        const int state = board->_gameState;
        // Looked at before the limits, so a game that ends on the last permitted swap still counts
        // as won or lost.
        if (state == TARGETS_MET || state == OUT_OF_MOVES || state == LOST) {
            result.outcome = state == TARGETS_MET ? AttemptResult::Outcome::WON : AttemptResult::Outcome::LOST;
            return;
        }
        if (result.turns >= maxTurns || gameSecondsSince(frames) > maxSeconds) {
            result.why = "no end within " + std::to_string(maxTurns) + " swaps / " +
                         std::to_string(static_cast<int>(maxSeconds)) + " s of game time";
            return;
        }
        BotSwap swap;
        if (!policy.choose(SwapEvaluator::evaluate(*board, TargetNeeds::read(*scene)), refused, swap)) {
            result.why = "no swap left to try on a board in play";
            return;
        }
        const int usedBefore = scene->_movesUsed;
        const bool settled = replay.swap({swap.r1, swap.c1, swap.r2, swap.c2});
        ++result.turns;
        if (!settled) {
            result.why = "a turn did not settle";
            return;
        }
        // A used move or a new state means the swap was accepted. The refusals belonged to the
        // board before it, so they are dropped and those places may be tried again.
        if (scene->_movesUsed != usedBefore || board->_gameState != state) {
            refused.clear();
            continue;
        }
        refused.push_back(swap);
        ++result.refused;
    }
}
