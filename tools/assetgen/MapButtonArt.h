#pragma once

class AssetSet;

// The level map's buttons and counters in the play screen's candy look: the top band with
// the energy and gold counters, the round menu buttons down the left (sign-in, tasks, shop,
// characters) with their word plates, the bag and the settings with its switches; and the
// level start popup's pictures (its card, the play button, the item check and price tags).
class MapButtonArt {
public:
    static void generate(AssetSet& assets);
};
