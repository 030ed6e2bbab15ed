#pragma once

#include "game/menus/MyBaseLayer.h"

// A level's lesson (the table in GuideLesson.h: the moves of levels 1 to 6 and 10, and each
// obstruction on the level that brings it): a card with a small looping board that shows
// the move that deals with it; any touch closes it.
// When it leaves the play screen that holds it, while that screen and its board stay, the
// character starts and the board shows its tutorial move once.
class GuideLayer : public MyBaseLayer {
public:
    // The lesson of `level`, or null when it has none.
    static const char* layoutFor(int level);
    static bool hasGuide(int level) { return layoutFor(level) != nullptr; }

    // Null for a level without a lesson, or when its layout cannot be loaded (logged).
    static GuideLayer* create(int level);
    bool initGuide(int level);

    void onExit() override;
};
