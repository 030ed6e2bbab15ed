#pragma once

#include "engine/action/Stepped.h"
#include "engine/scene/Node.h"

// The screens' slow decorations (the item slots' and the map marker's bob, the help
// button's swing, the twinkles and the active level's glow of the HUD's and the map's
// layouts, a popup's breathing button) move at a third of the frame rate, all on the same
// frames, and a bobbing one lands on whole pixels: an idle screen then changes 20 times a
// second at most, and a bob only when it reaches the next pixel. At their speeds (a pixel
// or less a step) the eye sees the same motion; see docs/rendering.md. What moves while
// the board waits for the player (the hint's pulse, the tutorial hands, a lesson's
// demonstration, the heroine's idling) runs at the same rate on the same frames; a turn
// and what it sets off keep the full rate.
struct SlowDecoration {
    static constexpr unsigned int FRAMES_PER_STEP = 3;

    // Runs `action` on `node` at the decorations' rate.
    static void run(eng::Node* node, eng::Action* action) {
        node->runAction(eng::Stepped::create(action, FRAMES_PER_STEP));
    }
    // The same for a move: the node is drawn on whole pixels too.
    static void runMove(eng::Node* node, eng::Action* action) {
        node->setSnapsToPixels(true);
        run(node, action);
    }
};
