#pragma once

class AssetSet;

// The seven tutorials ("GuideLayer/3X.csb" ... "GuideLayer/XC-DJ.csb", for levels 1 to 6
// and 10) and their captions: each a small board of real pieces on a card, a glove that
// makes the move, the pieces that then match and what they leave, looping every
// LOOP_FRAMES. The captions ("GuideLayer/caption_<level>.png", "GuideLayer/tap.png") are
// drawn here too, since nothing else shows them.
class GuideLayout {
public:
    static constexpr int LOOP_FRAMES = 200;

    static void generate(AssetSet& assets);
};
