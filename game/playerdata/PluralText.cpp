/*
 * Picks the singular or plural half of a text, then puts the count in place of each "{n}".
 */
#include "game/playerdata/PluralText.h"

std::string PluralText::format(const std::string& forms, long long count) {
    const size_t bar = forms.find('|');
    std::string text = bar == std::string::npos ? forms : count == 1 ? forms.substr(0, bar) : forms.substr(bar + 1);
    const std::string number = std::to_string(count);
    // The search resumes after the inserted digits.
    for (size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}
