#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

// What the skill does, said once: when the skill bar is first full for a player, a bubble
// over the skill button holds the skill's picture and its line. It belongs to the play
// screen (drawn over its content, under its popups), stays HOLD_SECONDS, then fades; using
// the skill or meeting the level's targets takes it away at once.
class SkillHint {
public:
    static constexpr const char* NAME = "skill_hint";
    static constexpr const char* WORDS_NAME = "words";
    static constexpr const char* BUBBLE_PICTURE = "GameLayer/skill_hint_bg.png";
    static constexpr float HOLD_SECONDS = 5.0f;
    static constexpr float FADE_SECONDS = 1.0f;

    // The bubble for `role`'s skill on `screen`, its tail over `buttonWorld`; null when the
    // bubble's picture cannot be loaded.
    static eng::Node* show(eng::Node* screen, const eng::Vec2& buttonWorld, int role);
    static void remove(eng::Node* screen);
};
