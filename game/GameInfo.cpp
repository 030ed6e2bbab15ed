#include "game/GameInfo.h"

// Global namespace, like the rest of the game.

const char* gameTitle() { return "Sugarfall"; }


