#pragma once

#include <cstdint>
#include <string>

// How one attempt of the bot at one level ended, and what it cost.
struct AttemptResult {
    enum class Outcome {
        WON,     // targets met and the bonus run over
        LOST,    // out of moves
        STUCK,   // no end within the bounds (turns, game time, a turn that never settled)
        FAILED,  // the level could not be played at all
    };

    int level = 0;
    int attempt = 0;
    long gameSeed = 0;
    std::uint64_t botSeed = 0;
    Outcome outcome = Outcome::FAILED;
    int stars = 0;
    int movesLeft = 0;  // when the targets were met (a win), before the bonus spends them
    int turns = 0;      // swaps the bot made, those the game swapped back included
    int refused = 0;    // swaps the game swapped back
    int targetsLeft = 0;  // what was still to collect at the end (how near a loss came)
    double gameSeconds = 0;
    double wallSeconds = 0;
    unsigned long long boardHash = 0;  // of the board at the end
    int reshuffles = 0;       // "No more moves!": the board found no move and redrew its pieces
    int earlyReshuffles = 0;  // of those, the ones before the sixth move was made
    std::string why;                   // for STUCK and FAILED

    bool finished() const { return outcome == Outcome::WON || outcome == Outcome::LOST; }
    static const char* outcomeName(Outcome outcome);
    // False for a name that is none of "won", "lost", "stuck", "failed".
    static bool parseOutcome(const std::string& name, Outcome& outcome);
};
