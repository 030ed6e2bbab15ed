#pragma once

namespace eng {
class SdlPlatform;
}

// What the browser test asks of the running game, as exported C functions that return one
// line of JSON (the page's script reads them; nothing in the game calls them):
//   sugarfall_web_state()      {"screen","popups","level","maxLevel","movesLeft","gameState",
//                               "busy","touches","sound","music","frames","drawn",
//                               "redrawn","background","held"}: the running screen and
//                              popups by name, the level in play (or null), the saved
//                              cur_max_level (null until the game runs), the board's counters, whether a turn is still
//                              running, the touches the game got, whether the sound device
//                              is open and plays music, the frames the game ran and drew
//                              and the share of the canvas the last drawn frame redrew,
//                              whether it is in the background and whether another tab
//                              keeps the player's data
//   sugarfall_web_move()       {"from":[x,y],"to":[x,y]}: a swap that plays (the tutorial's,
//                              else the first the board's own possible-move search finds),
//                              or null
//   sugarfall_web_still()      true: every node of the running scene paused, so that
//                              nothing moves any more (an idle screen), or false
//   sugarfall_web_node(PATH)   {"at":[x,y]}: the middle of a visible node found by names
//                              separated by "/", front-most first, or null
// Points are fractions of the canvas from its top left corner, so that the test turns
// them into page pixels itself and plays them as real pointer events. They read the game
// (sugarfall_web_still alone pauses it) and draw no random numbers.
class WebTestHook {
public:
    static void install(eng::SdlPlatform& platform);
};
