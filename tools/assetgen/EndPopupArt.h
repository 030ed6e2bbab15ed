#pragma once

class AssetSet;

// The pictures of the end-of-level and pause popups: the tall card, the "LEVEL COMPLETE",
// "LEVEL FAILED" and "PAUSED" titles, the big star and its empty slot, the done tick and
// the not-done cross of the loss card, the next / again / home / resume / exit / help
// buttons, the music and sound switches and their "forbidden" slash, and the captions of
// the seven tutorials. EndPopupLayout places them.
class EndPopupArt {
public:
    static void generate(AssetSet& assets);
};
