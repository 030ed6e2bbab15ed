#pragma once

class AssetSet;

// "GameLayer/GameLayer.csb", the play screen for the 640 x 1136 portrait design: the
// header (portrait, level, moves, score, star bar, the jar of targets, pause), the board
// panel "panel_map" between header and footer (a 9-row board centred on y 553 spans
// y 265..841), the footer (four item slots, the skill) and the hidden item panel. Its
// timeline loops every four seconds: the charged-skill glow turns and breathes and three
// sugar sparkles twinkle on the header.
class HudLayout {
public:
    static void generate(AssetSet& assets);
};
