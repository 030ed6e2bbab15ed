/*
 * Turns outcomes into the lowercase words used in reports and back again. Both directions search
 * one table, so a word that was written parses to the same outcome.
 */
#include "tools/bot/AttemptResult.h"

namespace {

struct OutcomeName {
    AttemptResult::Outcome outcome;
    const char* name;
};

constexpr OutcomeName NAMES[] = {{AttemptResult::Outcome::WON, "won"},
                                 {AttemptResult::Outcome::LOST, "lost"},
                                 {AttemptResult::Outcome::STUCK, "stuck"},
                                 {AttemptResult::Outcome::FAILED, "failed"}};

}  // namespace

const char* AttemptResult::outcomeName(Outcome outcome) {
    for (const OutcomeName& entry : NAMES) {
        if (entry.outcome == outcome) return entry.name;
    }
    // Reached only for a value the table lacks, so the result is never null.
    return "failed";
}

bool AttemptResult::parseOutcome(const std::string& name, Outcome& outcome) {
    for (const OutcomeName& entry : NAMES) {
        if (name == entry.name) {
            outcome = entry.outcome;
            return true;
        }
    }
    return false;
}
