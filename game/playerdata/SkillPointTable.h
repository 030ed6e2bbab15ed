#pragma once

#include <string>

// The skill charge each character needs ("data/skill_point.xml": "id" = character,
// "point"). Read afresh on every look-up: it is asked once per level.
class SkillPointTable {
public:
    // The "point" of the first record for `role`; 0 when none matches or the file is
    // missing or unreadable.
    static int find(const std::string& file, int role);
};
