#pragma once

class AssetSet;

// The layouts of the end-of-level and pause popups, each a full-screen root (640 x 1136)
// with its card in the middle, which the play screen drops in from above:
// "GameWinLayer/GameWinLayer.csb" (the stars in "panel_stars", "score", three award slots,
// "next", "again", "home"), "GameLossLayer/GameLossLayer.csb" (six target slots in
// "panel_target" with their ticks and crosses, "again", "close") and
// "PauseLayer/PauseLayer.csb" ("resume", "exit", "help", "music" and "sound" with their
// "forbidden" marks). The win card's timeline keeps its stars' glow breathing.
class EndPopupLayout {
public:
    static void generate(AssetSet& assets);
};
