/*
 * Checks the arithmetic of the autoplay summary and the trip of attempts through a CSV file, using
 * made-up results, so no game is played. The attempts are added in descending order, which lets
 * the tests see that the report sorts by level and attempt. The summary test compares against sums
 * worked by hand. The CSV tests write into a temporary folder made anew for each test, one reading
 * back the report's own output and one a file with a bad row.
 */
#include "tools/bot/AutoplayReport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using Outcome = AttemptResult::Outcome;

// Derives the fields from the attempt number and turns, so that a mixed-up row or column shows
// when the results are compared after a round trip.
AttemptResult attempt(int level, int number, Outcome outcome, int turns, int stars = 0, int movesLeft = 0) {
    AttemptResult result;
    result.level = level;
    result.attempt = number;
    result.gameSeed = 1000 + number;
    // Above the signed 64-bit range, so the CSV has to carry the seed as a full unsigned number.
    result.botSeed = 0xfedcba9876543210ull + static_cast<unsigned>(number);
    result.outcome = outcome;
    result.turns = turns;
    result.stars = stars;
    result.movesLeft = movesLeft;
    result.refused = number % 2;
    result.targetsLeft = outcome == Outcome::WON ? 0 : 3;
    result.gameSeconds = 12.5 * turns;
    result.wallSeconds = 0.25;
    // The product wraps at 64 bits: number 0 gives 0x8000000000000001, 1 gives 2 and 2 gives
    // 0x8000000000000003. Both very large and very small hashes are thus written and read.
    result.boardHash = 0x8000000000000001ull * static_cast<unsigned>(number + 1);
    result.reshuffles = number % 3;
    result.earlyReshuffles = number % 3 == 2 ? 1 : 0;
    return result;
}

class AutoplayReportTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's name over the X's, so the pattern must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/sugarfall-report-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string dir;
};

// Ten attempts at level 4 with 1 to 10 turns, those with an even number won; one failed
// attempt at level 5.
AutoplayReport tenAndAFailure() {
    // The failed attempt at level 5 goes in first and level 4 counts down, the reverse of the
    // order expected in the file and in levels().
    AutoplayReport report;
    report.add(attempt(5, 0, Outcome::FAILED, 0));
    for (int i = 9; i >= 0; --i) {
        // The parity is that of the turns, i + 1, so the won attempts carry odd numbers. Attempt 9
        // takes 10 turns and wins with 1 star and 9 moves left; attempt 8 takes 9 turns and loses
        // with none of either.
        const bool won = (i + 1) % 2 == 0;
        report.add(attempt(4, i, won ? Outcome::WON : Outcome::LOST, i + 1, won ? 1 + i % 3 : 0, won ? i : 0));
    }
    return report;
}

TEST_F(AutoplayReportTest, SummaryCountsWinsOnlyForStarsAndMovesLeft) {
    const AutoplayReport report = tenAndAFailure();
    const LevelSummary four = AutoplayReport::summarize(report.results(), 4);
    EXPECT_EQ(four.attempts, 10);
    EXPECT_EQ(four.won, 5);
    EXPECT_EQ(four.lost, 5);
    EXPECT_DOUBLE_EQ(four.winRate, 0.5);
    // The divisor is the five wins: 9 stars give 1.8, where dividing by all ten attempts would
    // give 0.9.
    EXPECT_DOUBLE_EQ(four.meanStars, (2 + 1 + 3 + 2 + 1) / 5.0);  // attempts 1, 3, 5, 7, 9
    EXPECT_DOUBLE_EQ(four.meanMovesLeft, (1 + 3 + 5 + 7 + 9) / 5.0);
    EXPECT_DOUBLE_EQ(four.meanTurns, 5.5);
    // Turns run from 1 to 10, and nine of the ten attempts took 9 or fewer. The percentile is one
    // of the measured values, not one interpolated between 9 and 10.
    EXPECT_EQ(four.p90Turns, 9);
    EXPECT_EQ(four.reshuffles, 9);       // 0 1 2 0 1 2 0 1 2 0
    EXPECT_EQ(four.earlyReshuffles, 3);  // attempts 2, 5, 8
    const LevelSummary total = report.totals();
    EXPECT_EQ(total.attempts, 11);
    EXPECT_EQ(total.failed, 1);
    // Level 4 has 55 turns in 10 attempts; counting the failed attempt's 0 turns as well would
    // pull the mean down to 5.
    EXPECT_DOUBLE_EQ(total.meanTurns, 5.5);  // the failed attempt was never played
    EXPECT_EQ(report.levels().front().level, 4);
}

TEST_F(AutoplayReportTest, CsvReadsBackWhatWasWrittenInLevelAndAttemptOrder) {
    const AutoplayReport written = tenAndAFailure();
    const std::string path = dir + "/attempts.csv";
    ASSERT_TRUE(written.writeCsv(path));
    AutoplayReport read;
    std::string problem;
    ASSERT_TRUE(read.readCsv(path, problem)) << problem;
    ASSERT_EQ(read.results().size(), 11u);
    for (size_t i = 0; i < 10; ++i) {
        const AttemptResult& got = read.results()[i];
        // The written report keeps the order of adding: the failure at index 0, then attempts 9
        // down to 0. Attempt i is therefore at index 10 - i, while the read report has it at i.
        const AttemptResult& sent = written.results()[10 - i];
        EXPECT_EQ(got.level, 4);
        EXPECT_EQ(got.attempt, static_cast<int>(i));
        EXPECT_EQ(got.gameSeed, sent.gameSeed);
        EXPECT_EQ(got.botSeed, sent.botSeed);
        EXPECT_EQ(got.outcome, sent.outcome);
        EXPECT_EQ(got.stars, sent.stars);
        EXPECT_EQ(got.movesLeft, sent.movesLeft);
        EXPECT_EQ(got.turns, sent.turns);
        EXPECT_EQ(got.refused, sent.refused);
        EXPECT_EQ(got.targetsLeft, sent.targetsLeft);
        EXPECT_DOUBLE_EQ(got.gameSeconds, sent.gameSeconds);
        EXPECT_EQ(got.boardHash, sent.boardHash);
        EXPECT_EQ(got.reshuffles, sent.reshuffles);
        EXPECT_EQ(got.earlyReshuffles, sent.earlyReshuffles);
    }
    // Level 5 sorts after level 4, so the attempt added first comes back last.
    EXPECT_EQ(read.results().back().outcome, Outcome::FAILED);
}

TEST_F(AutoplayReportTest, CsvThatDoesNotFitIsRefusedNamingTheLine) {
    const std::string path = dir + "/bad.csv";
    std::ofstream(path) << AutoplayReport::CSV_HEADER << "\n"
                        << "4,0,1,2,won,3,5,7,0,0,1.0,0.1,ff,0,0\n"
                        << "4,1,1,2,maybe,3,5,7,0,0,1.0,0.1,ff,0,0\n";
    AutoplayReport read;
    std::string problem;
    EXPECT_FALSE(read.readCsv(path, problem));
    EXPECT_NE(problem.find("bad.csv:3"), std::string::npos) << problem;
    EXPECT_FALSE(read.readCsv(dir + "/missing.csv", problem));
}

}  // namespace
