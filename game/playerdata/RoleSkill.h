#pragma once

#include <string>

// How the screens that explain a character's skill name it: one line of the display texts
// ("role_%d_skill") and one picture ("GameLayer/skill_%d.png"), the same on the charge
// offer, the first-charge hint, the characters' panel and the unlock offers.
class RoleSkill {
public:
    static std::string textKey(int role);
    static std::string picture(int role);
    // The line itself; "" for a role outside 1..3 or a text missing from the table.
    static std::string text(int role);
};
