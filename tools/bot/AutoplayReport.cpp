/*
 * Turns a list of attempts into figures per level, a printed table and a CSV, and reads such a CSV
 * back. Attempts arrive through add() or readCsv() in one list that keeps their order; summaries
 * are computed from it afresh at each request, and writeCsv() sorts a copy. The column order is
 * held in three places, CSV_HEADER, the format in writeCsv() and the one in parseCsvLine(), and
 * they have to change together.
 */
#include "tools/bot/AutoplayReport.h"

#include <algorithm>
#include <cinttypes>
#include <fstream>
#include <set>

namespace {

constexpr double P10 = 0.1;
constexpr double P90 = 0.9;

// Takes the values by copy because it sorts them. The result is one of the values, never an
// average of two; an empty list gives 0.
int nearestRank(std::vector<int> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds up by adding just under 1, so a whole product stays as it is: 10 values at 0.9 give
    // 9.999999 and rank 9, 11 values give 10.899999 and rank 10. The clamp keeps the rank within
    // the list.
    size_t rank = static_cast<size_t>(fraction * static_cast<double>(values.size()) + 0.999999);
    rank = std::clamp<size_t>(rank, 1, values.size());
    return values[rank - 1];
}

// Gives 0 when there is nothing to divide by, such as the mean stars of a level without a win.
double ratio(double part, int whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

// Level 0 selects the attempts of all levels, which is how totals() uses it.
LevelSummary AutoplayReport::summarize(const std::vector<AttemptResult>& results, int level) {
    LevelSummary summary;
    summary.level = level;
    double stars = 0, movesLeft = 0, turns = 0, seconds = 0;
    std::vector<int> turnCounts;
    std::vector<int> movesLeftOnWins;
    for (const AttemptResult& result : results) {
        if (level != 0 && result.level != level) continue;
        ++summary.attempts;
        summary.won += result.outcome == AttemptResult::Outcome::WON;
        summary.lost += result.outcome == AttemptResult::Outcome::LOST;
        summary.stuck += result.outcome == AttemptResult::Outcome::STUCK;
        summary.failed += result.outcome == AttemptResult::Outcome::FAILED;
        if (result.outcome == AttemptResult::Outcome::WON) {
            stars += result.stars;
            movesLeft += result.movesLeft;
            movesLeftOnWins.push_back(result.movesLeft);
        }
        summary.reshuffles += result.reshuffles;
        summary.earlyReshuffles += result.earlyReshuffles;
        // Failed attempts stay out of the turn and time figures but were already counted above.
        // With 10 attempts, 4 won and 2 failed, the win rate is 4 / 10, while mean turns are
        // divided by 8.
        if (result.outcome == AttemptResult::Outcome::FAILED) continue;
        turns += result.turns;
        seconds += result.wallSeconds;
        turnCounts.push_back(result.turns);
    }
    const int played = summary.attempts - summary.failed;
    summary.winRate = ratio(summary.won, summary.attempts);
    summary.meanStars = ratio(stars, summary.won);
    summary.meanMovesLeft = ratio(movesLeft, summary.won);
    summary.meanTurns = ratio(turns, played);
    summary.p90Turns = nearestRank(turnCounts, P90);
    summary.p10MovesLeft = nearestRank(movesLeftOnWins, P10);
    summary.p90MovesLeft = nearestRank(movesLeftOnWins, P90);
    summary.secondsPerAttempt = ratio(seconds, played);
    return summary;
}

std::vector<LevelSummary> AutoplayReport::levels() const {
    std::set<int> numbers;
    for (const AttemptResult& result : _results) numbers.insert(result.level);
    std::vector<LevelSummary> out;
    for (int level : numbers) out.push_back(summarize(_results, level));
    return out;
}

LevelSummary AutoplayReport::totals() const { return summarize(_results, 0); }

void AutoplayReport::printLine(std::FILE* out, const char* name, const LevelSummary& s) {
    // Without a win these columns show a dash, so that a missing mean is not taken for a mean of
    // 0. The dash is padded to six characters, the width of the numbers that replace it.
    char stars[16] = "     -";
    char left[16] = "     -";
    if (s.won > 0) {
        std::snprintf(stars, sizeof stars, "%6.2f", s.meanStars);
        std::snprintf(left, sizeof left, "%6.1f", s.meanMovesLeft);
    }
    std::fprintf(out, "%5s %8d %6d %6.1f %s %s %7.1f %4d %10.4f %6d %6d %6d %6d\n", name, s.attempts, s.won,
                 100.0 * s.winRate, stars, left, s.meanTurns, s.p90Turns, s.secondsPerAttempt, s.stuck, s.failed,
                 s.reshuffles, s.earlyReshuffles);
}

void AutoplayReport::print(std::FILE* out) const {
    std::fprintf(out, "level attempts    won   win%%  stars   left   turns  p90  s/attempt  stuck failed  resh. first5\n");
    for (const LevelSummary& summary : levels()) printLine(out, std::to_string(summary.level).c_str(), summary);
    printLine(out, "total", totals());
}

bool AutoplayReport::writeCsv(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::vector<AttemptResult> ordered = _results;
    // The stable sort leaves attempts with equal level and number in the order they were added.
    std::stable_sort(ordered.begin(), ordered.end(), [](const AttemptResult& a, const AttemptResult& b) {
        return a.level != b.level ? a.level < b.level : a.attempt < b.attempt;
    });
    bool ok = std::fprintf(file, "%s\n", CSV_HEADER) > 0;
    for (const AttemptResult& r : ordered) {
        ok = ok && std::fprintf(file, "%d,%d,%ld,%" PRIu64 ",%s,%d,%d,%d,%d,%d,%.3f,%.6f,%016llx,%d,%d\n", r.level,
                                r.attempt, r.gameSeed, r.botSeed, AttemptResult::outcomeName(r.outcome), r.stars,
                                r.movesLeft, r.turns, r.refused, r.targetsLeft, r.gameSeconds, r.wallSeconds,
                                r.boardHash, r.reshuffles, r.earlyReshuffles) > 0;
    }
    // The file is closed even after a failed write, because fclose() is the left operand. Its
    // result counts as well: buffered data may reach the disk only here, so a full disk can first
    // show up at this point.
    return std::fclose(file) == 0 && ok;
}

bool AutoplayReport::parseCsvLine(const std::string& line, AttemptResult& r) {
    char outcome[16] = "";
    // Catches anything after the last column. A proper line fills 15 fields; one more character
    // makes 16, and a short line gives fewer, so the test for exactly 15 refuses both.
    char rest = 0;
    const int fields = std::sscanf(line.c_str(), "%d,%d,%ld,%" SCNu64 ",%15[a-z],%d,%d,%d,%d,%d,%lf,%lf,%llx,%d,%d%c",
                                   &r.level, &r.attempt, &r.gameSeed, &r.botSeed, outcome, &r.stars, &r.movesLeft,
                                   &r.turns, &r.refused, &r.targetsLeft, &r.gameSeconds, &r.wallSeconds, &r.boardHash,
                                   &r.reshuffles, &r.earlyReshuffles, &rest);
    return fields == 15 && AttemptResult::parseOutcome(outcome, r.outcome);
}

// A file holding only the header is accepted and adds nothing, while an empty line is refused.
// Attempts read before a bad line stay in the list.
bool AutoplayReport::readCsv(const std::string& path, std::string& problem) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line) || line != CSV_HEADER) {
        problem = path + ": missing, or not an autoplay CSV";
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        AttemptResult result;
        if (!parseCsvLine(line, result)) {
            problem = path + ":" + std::to_string(number) + ": not an attempt line";
            return false;
        }
        _results.push_back(result);
    }
    return true;
}
