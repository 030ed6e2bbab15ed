#pragma once

class AssetSet;

// The lessons of the table in game/play/GuideLesson.h ("GuideLayer/3X.csb",
// "GuideLayer/jelly.csb", ...) and their captions: each a small board of real pieces and
// obstructions on a card, a glove that makes the move, what the move clears and cracks,
// what falls and what acts after the turn, looping every LOOP_FRAMES. Each lesson's title
// and line are text widgets in the game's letters (gold over berry), set from the table;
// "GuideLayer/tap.png" is drawn here too, since nothing else shows it.
class GuideLayout {
public:
    static constexpr int LOOP_FRAMES = 200;

    static void generate(AssetSet& assets);
};
