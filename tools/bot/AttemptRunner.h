#pragma once

#include <cstdint>
#include <memory>

#include "tools/bot/AttemptResult.h"

class TurnReplay;

struct AttemptOptions {
    // Generous bounds: an attempt that needs more than this is a fault to report, not a
    // game to wait for.
    int turnsPerMove = 3;
    int extraTurns = 30;
    double gameSecondsPerMove = 120;
    double extraGameSeconds = 600;
    // Frames are drawn (by the null renderer) as the game draws them; off, the draw is
    // skipped, which changes nothing the game does and saves about half the time.
    bool drawFrames = false;
};

// Plays one attempt at a level the way a player would, headless: the play scene is built
// and seeded by the shared replay driver (game/play/TurnReplay), every swap goes through
// the board's touch handlers, and frames of 1/60 s run until the board is idle. The
// attempt ends won (state 1 and the bonus over), lost (state 2, out of moves; 3, given
// up) or stuck when it outlasts its bounds. Needs the headless Director set up
// (AutoplaySession) and the level's file findable. Main thread only.
class AttemptRunner {
public:
    // Seeds of attempt `attempt` (from 0) at `level` in a run seeded `runSeed`: the same
    // attempt gets the same seeds in any process and in any order of play.
    static long gameSeed(std::uint64_t runSeed, int level, int attempt);
    static std::uint64_t botSeed(long gameSeed);

    explicit AttemptRunner(const AttemptOptions& options = AttemptOptions()) : _options(options) {}

    AttemptResult play(int level, int attempt, std::uint64_t runSeed) const;
    AttemptResult playSeeded(int level, long gameSeed, std::uint64_t botSeed) const;

private:
    // Moves left on the first frame the board's state is 1, before the bonus spends them;
    // the reshuffle notices seen while no more than EARLY_MOVES moves had been made.
    struct WinWatch {
        bool seen = false;
        int movesLeft = 0;
        int notices = 0;
        int earlyNotices = 0;
    };
    static constexpr int EARLY_MOVES = 5;

    static std::shared_ptr<WinWatch> watchStage(TurnReplay& replay, bool drawFrames);
    void playTurns(TurnReplay& replay, AttemptResult& result) const;

    AttemptOptions _options;
};
