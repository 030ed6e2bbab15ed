#pragma once

class AssetSet;

// The play screen's pictures ("GameLayer/..."): the background, the header and footer
// shelves, the glass jar of targets and its mouth, the moves badge, the level and score
// pills, the star bar with its stars, the item slots, the skill button and its glow, the
// target tick, and the help and pause buttons. HudLayout places them.
class HudArt {
public:
    static void generate(AssetSet& assets);
};
