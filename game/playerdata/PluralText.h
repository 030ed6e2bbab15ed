#pragma once

#include <string>

// A text that names a count, in its forms for one and for any other count, split by "|"
// ("{n} level won|{n} levels won"); "{n}" stands for the count. The game speaks English:
// the first form is for exactly 1 and the second for every other count, 0 too. A text of
// one form serves every count.
class PluralText {
public:
    static std::string format(const std::string& forms, long long count);
};
