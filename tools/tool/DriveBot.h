#pragma once

#include <cstdint>
#include <string>

#include "tools/bot/BotPolicy.h"

class DriveGame;

// The autoplay bot's policy (docs/bot.md) playing the running play screen of a drive run:
// each move is a drag from one cell to its neighbour, after which frames run until the
// board is quiet. A swap the game undoes is not tried again on the same board, unless a
// piece selected before the drag took the press.
class DriveBot {
public:
    // Generous: a quiet board is a matter of seconds.
    static constexpr double SETTLE_SECONDS = 120;

    explicit DriveBot(std::uint64_t seed) : _policy(seed) {}

    // `moves` moves (or, below 1, until the attempt is decided: targets met, out of moves
    // or lost), stopping early when it is decided. False with `problem` on no play screen,
    // a board that does not settle or no swap left to try.
    bool play(DriveGame& game, int moves, std::string& problem);
    // One drag from cell (r1, c1) to (r2, c2) on a quiet board, then frames until it is
    // quiet again.
    static bool swap(DriveGame& game, int r1, int c1, int r2, int c2, std::string& problem);

private:
    static bool settle(DriveGame& game, std::string& problem);

    BotPolicy _policy;
};
