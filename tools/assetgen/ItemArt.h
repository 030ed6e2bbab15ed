#pragma once

class AssetSet;

// The things a player owns: the item pictures "public/item_%d.png" (1 wand, 2 bomb,
// 3 shovel, 4 five more moves, 5 to 7 energy packs of one, two and three bolts), energy,
// gold and coins, and the three characters' heads.
class ItemArt {
public:
    static constexpr int kItemSize = 96;
    static void generate(AssetSet& assets);
};
