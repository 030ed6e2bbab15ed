// Matching: the wave is marked on the board model (MatchRules) and the marks put back on
// the nodes.
#include "game/board/EliminateElement.h"
#include "game/board/MapLayer.h"
#include "game/board/Obstruction.h"
#include "game/board/model/BoardModel.h"
#include "game/board/model/MatchRules.h"

int MapLayer::eliminate(int r1, int c1, int r2, int c2) {
    BoardModel model = readModel();
    const WaveMarks marks = MatchRules::markWave(model, {r1, c1}, {r2, c2}, MatchRules::drawBombColour);
    applyMarks(model, marks);
    _waveChanges = marks.changes;
    return marks.removes ? 1 : 0;
}
