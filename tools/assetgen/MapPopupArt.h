#pragma once

#include <string>

class AssetSet;

// The pictures of the level map's popups: the sign-in calendar ("DailyLayer/": its card,
// the day cells with the seventh one wide, the "DAY n" words and the tick), the task popup
// ("TaskLayer/": card, tabs, the two top panels, rows, bars, the claim button, the point
// awards), the bag and the item info ("BagLayer/"), the
// yellow confirm button, and the words "public/word/": "reward_all.png", the item names
// "item_word_%d.png" and descriptions "des_%d.png" (items 1 to 7).
class MapPopupArt {
public:
    static void generate(AssetSet& assets);
};
