#include "tools/bot/AttemptRunner.h"

#include "tests/tools/bot/BotTest.h"

namespace sftest {
namespace {

using Outcome = AttemptResult::Outcome;

class AttemptRunnerTest : public BotTest {};

struct SeededAttempt {
    int level;
    long seed;
    Outcome outcome;
    unsigned long long boardHash;  // of the final board (TurnReplay::boardHash)
};

// The committed end of seeded attempts. A change to the game's rules, its timing, its use
// of lrand48 or the bot's policy moves these; update them knowingly, saying why.
const SeededAttempt SEEDED[] = {
    {301, 7, Outcome::WON, 0x69b8c371c5e487c5ull},
    {302, 11, Outcome::WON, 0xdfb5045e4fe3ff1eull},
};

TEST_F(AttemptRunnerTest, SeededAttemptEndsOnItsCommittedBoardDrawnOrNot) {
    for (const SeededAttempt& seeded : SEEDED) {
        for (bool draw : {false, true}) {
            AttemptOptions options;
            options.drawFrames = draw;
            const AttemptResult result =
                AttemptRunner(options).playSeeded(seeded.level, seeded.seed, AttemptRunner::botSeed(seeded.seed));
            SCOPED_TRACE("level " + std::to_string(seeded.level) + (draw ? ", drawn" : ", not drawn"));
            EXPECT_EQ(result.outcome, seeded.outcome) << result.why;
            EXPECT_EQ(result.boardHash, seeded.boardHash) << std::hex << result.boardHash;
            if (result.outcome == Outcome::WON) {
                EXPECT_EQ(result.targetsLeft, 0);
                EXPECT_GE(result.stars, 1);
                EXPECT_GE(result.movesLeft, 0);
            }
        }
    }
}

TEST_F(AttemptRunnerTest, BoardThatNeverMovesIsReportedStuckNotWaitedFor) {
    const AttemptResult result = AttemptRunner().playSeeded(303, 1, 1);
    EXPECT_EQ(result.outcome, Outcome::STUCK);
    EXPECT_EQ(result.refused, 3);  // each of the three swaps once, then nothing is left to try
    EXPECT_NE(result.why.find("no swap left"), std::string::npos) << result.why;
}

// Level 304 is level 1 as it was, whose few moves a first swap could use up: these seeded
// attempts meet "No more moves!" within their first five moves, once; others never do.
TEST_F(AttemptRunnerTest, ReshufflesAreCountedWithThoseOfTheFirstFiveMoves) {
    const struct {
        long seed;
        int reshuffles;
        int early;
    } CASES[] = {{1411098728, 1, 1}, {1490949296, 1, 1}, {947857002, 0, 0}};
    for (const auto& c : CASES) {
        const AttemptResult result = AttemptRunner().playSeeded(304, c.seed, AttemptRunner::botSeed(c.seed));
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        EXPECT_EQ(result.outcome, Outcome::WON) << result.why;
        EXPECT_EQ(result.reshuffles, c.reshuffles);
        EXPECT_EQ(result.earlyReshuffles, c.early);
    }
}

TEST_F(AttemptRunnerTest, LevelWithoutFileFails) {
    const AttemptResult result = AttemptRunner().playSeeded(399, 1, 1);
    EXPECT_EQ(result.outcome, Outcome::FAILED);
    EXPECT_FALSE(result.finished());
}

}  // namespace
}  // namespace sftest
