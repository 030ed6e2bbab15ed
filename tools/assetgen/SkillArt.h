#pragma once

class AssetSet;

// The characters' skills as pictures ("GameLayer/skill_%d.png", one a character, on the
// skill button's purple disc: a reshuffle's two arrows, a cross of five, "+3") and the
// bubble of the skill's first-charge hint ("GameLayer/skill_hint_bg.png", its tail at the
// bottom right, towards the skill button).
class SkillArt {
public:
    static void generate(AssetSet& assets);
};
