#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/play/GuideLesson.h"

using GuideCell = std::pair<int, int>;  // row from the top, column

// An obstruction on the small board, drawn as the board draws it (obstruction/ob_<id>.png;
// jelly under the piece, the rest over it). It stays unless `breaks` (it cracks as the
// pieces pop); with `hopTo` it first hops there, as the monster does after a turn; with
// `recolour` its piece turns into that picture once the pieces have fallen, as the colour
// changer's does after every turn.
struct GuideCover {
    GuideCell cell;
    int id;
    bool breaks = false;
    GuideCell hopTo{-1, -1};
    std::string recolour;
};

// One lesson's demonstration on a 5 x 5 board. Rows from the top, a token a cell: "1".."9"
// a plain piece, "1s" its special, "B" the colour bomb, "C" a cupcake, "_" a cell with no
// piece (under a crate or chocolate), "." no cell (a gap the warp gates cross). The glove
// drags `from` onto `to`; a refused move (a wall between) nudges and comes back. `removed`
// are the pieces that go, `result` the picture left at `to`; `baskets` the columns with a
// basket under the board.
struct GuideDemo {
    GuideKind kind;
    std::vector<std::string> rows;
    GuideCell from, to;
    std::set<GuideCell> removed;
    std::string result;
    std::vector<GuideCover> covers;
    bool refused = false;
    std::vector<int> baskets;
};

// Every lesson's demonstration, one entry each.
class GuideDemos {
public:
    static std::vector<GuideDemo> all();
};
