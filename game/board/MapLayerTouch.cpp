// The board's touch handlers and idle hint.
#include "game/board/MapLayer.h"

// NOTE: selecting and swapping pieces is not built yet: the board claims no touch.
bool MapLayer::touchBegan(eng::Touch*) { return false; }

void MapLayer::touchMoved(eng::Touch*) {}

void MapLayer::touchEnded(eng::Touch*) {}

// NOTE: the hint search is not built yet; the timer fires and shows nothing.
void MapLayer::afkCallback(float) {}
