#pragma once

#include <string>

// The skill charge each character needs ("data/skill_point.xml": "id" = character,
// "point"). Read afresh on every look-up: it is asked once per level.
class SkillPointTable {
public:
    // A charge above this could never be filled (the full-charge item gives 100000).
    static constexpr int MAX_POINTS = 10000;

    // The "point" of the first record for `role`; 0 when none matches, the file is
    // missing or unreadable, or the point lies outside 0 to MAX_POINTS (logged).
    static int find(const std::string& file, int role);
};
