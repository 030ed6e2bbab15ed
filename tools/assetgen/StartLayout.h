#pragma once

class AssetSet;

// The loading screen's layout, "StartLayer/StartLayer.csb": the sky ("bg"), the title,
// the bar ("bar", inside "loading_bar" with its track, so that hiding the bar's parent
// hides both) and the word ("word"), with a loop that bobs the title and pulses the word.
class StartLayout {
public:
    static void generate(AssetSet& assets);
};
