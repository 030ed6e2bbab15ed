#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tools/bot/AttemptResult.h"

// One level's figures over its attempts (or the run's, over all of them).
struct LevelSummary {
    int level = 0;  // 0 for the totals
    int attempts = 0;
    int won = 0;
    int lost = 0;
    int stuck = 0;
    int failed = 0;
    double winRate = 0;        // won / attempts
    double meanStars = 0;      // over the won attempts
    double meanMovesLeft = 0;  // over the won attempts, when the targets were met
    int p10MovesLeft = 0;      // nearest rank, over the won attempts
    int p90MovesLeft = 0;
    // Over the attempts played (failed ones never were).
    double meanTurns = 0;
    int p90Turns = 0;  // nearest rank: the smallest count at least 90 % of attempts stay within
    double secondsPerAttempt = 0;  // wall-clock
    int reshuffles = 0;       // "No more moves!" over all its attempts
    int earlyReshuffles = 0;  // of those, the ones within an attempt's first five moves
};

// Collects attempts and writes the autoplay report: a table with one line per level and
// a line of totals (docs/bot.md), and the per-attempt CSV. The CSV is also how the
// processes of a parallel run hand their attempts back, so it reads in again exactly.
class AutoplayReport {
public:
    static constexpr const char* CSV_HEADER =
        "level,attempt,game_seed,bot_seed,outcome,stars,moves_left,turns,refused,targets_left,game_seconds,"
        "wall_seconds,board_hash,reshuffles,early_reshuffles";

    void add(const AttemptResult& result) { _results.push_back(result); }
    // In the order added (workers hand theirs back as they finish).
    const std::vector<AttemptResult>& results() const { return _results; }
    // Ascending level, each in attempt order.
    std::vector<LevelSummary> levels() const;
    LevelSummary totals() const;
    static LevelSummary summarize(const std::vector<AttemptResult>& results, int level);

    void print(std::FILE* out) const;
    // Ascending level and attempt, whatever the order they came in; false when the file
    // cannot be written completely.
    bool writeCsv(const std::string& path) const;
    // Appends the attempts of a CSV that writeCsv wrote; false (with `problem`) when it
    // is missing or a line does not fit.
    bool readCsv(const std::string& path, std::string& problem);

private:
    static void printLine(std::FILE* out, const char* name, const LevelSummary& summary);
    static bool parseCsvLine(const std::string& line, AttemptResult& result);

    std::vector<AttemptResult> _results;
};
