#pragma once

class AssetSet;

// The layouts of the level map's popups, each a full-screen root (640 x 1136) with its
// card in the middle: "DailyLayer/DailyLayer.csb" (the seven days), "TaskLayer/
// TaskLayer.csb" (tabs, top panels, the rows, which carry the basic tasks' level ranges
// and the daily tasks' targets), "BagLayer/BagLayer.csb" (the list with its row
// template) and "BagLayer/BagItemInfoLayer.csb".
class MapPopupLayout {
public:
    // Levels first to last of basic task n (1..5), and the target of daily task n (1..14):
    // what the task rows show and the game counts against.
    static int basicFirstLevel(int task);
    static int basicLastLevel(int task);
    static int dailyTarget(int task);

    static void generate(AssetSet& assets);
};
