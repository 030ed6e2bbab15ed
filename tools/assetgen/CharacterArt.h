#pragma once

class AssetSet;

// The heroine, "girl/girl.ExportJson" (docs/skeleton-format.md) with her parts
// "girl/head.png", "body.png", "arm.png" and "leg.png". The skeleton is 160 units tall
// with her feet on the origin; the root bone scales it by 2.5, so at the play screen's
// scale of 0.3 she stands 120 pixels tall and her pictures are drawn close to one to one.
// Movements, all played once, 1 to 2 s: 0 idle, 1 sad, 2 sad sway, 3 appear, 4 cheer,
// 5 wave, 6 hop, 7 happy nod, 8 win.
class CharacterArt {
public:
    static void generate(AssetSet& assets);
};
