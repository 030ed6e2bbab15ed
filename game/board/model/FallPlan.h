#pragma once

#include <array>
#include <vector>

#include "game/board/BoardCell.h"
#include "game/board/model/BoardModel.h"


// One fall worked out on plain cells, before any node moves: which piece drops where in
// which pass, what the creators spawn and which obstructions fall with the pieces. The
// board model is copied into the plan (load: the cells, stacks and spawn weights), the plan runs the
// fall's rules on that copy (make), and the steps are applied to the model (applyTo; fall
// does all three) and by the board to its nodes in the same order (MapLayerFall.cpp). Random numbers are drawn here, from lrand48, exactly where
// the rules draw them: a side in every fill that gets past its first check, a colour in
// every spawn of a colour.
//
// A plan is kept by its board and reused, so that a fall allocates nothing once the first
// one has sized the buffers.
class FallPlan {
public:
    // Nested fills of one fall. A board without a ring of warp gates needs at most one per
    // cell; a ring whose cells are all empty would recurse for ever.
    static constexpr int MAX_DEPTH = 4 * board::GRID * board::GRID;
    // No fall runs more passes than this; a ring of warp gates could otherwise go round
    // for ever.
    static constexpr int MAX_PASSES = 256;
    static constexpr int SPAWN_COLOURS = BoardModel::SPAWN_COLOURS;

    enum class StepKind : unsigned char {
        MOVE,         // the piece at `from` drops to `to`; the empty cell at `to` goes to `from`
        SPAWN,        // a new piece of `id` enters `to` from the creator above it
        OBSTRUCTION,  // the top obstruction at `from` falls onto the stack at `to`
    };
    struct Step {
        StepKind kind;
        board::Cell from;
        board::Cell to;
        int pass;
        int id;
    };
    // Copies the cells and stacks of the board model, the level's spawn weights and whether
    // the creators spawn a collectable next.
    void load(const BoardModel& model, const std::array<int, SPAWN_COLOURS>& weights, bool spawnCollectable);
    void make();
    // The steps applied to the model the plan was loaded from: moved pieces, new pieces and
    // fallen tops end where the fall leaves them, each empty cell where its piece was.
    void applyTo(BoardModel& model) const;
    // The model's fall: load, make and applyTo. The steps stay in the plan (a piece's path
    // is its MOVE steps in order, one pass each), for the board to animate.
    void fall(BoardModel& model, const std::array<int, SPAWN_COLOURS>& weights, bool spawnCollectable);
    // The piece a creator spawns for a SPAWN step's id: the collectable, or a plain piece of
    // that colour.
    static ModelPiece spawnedPiece(int id);

    const std::vector<Step>& steps() const { return _steps; }
    // Passes run, plus one when the fall ended on a pass with nothing to fill.
    int passes() const { return _pass; }
    bool somethingFell() const { return _somethingFell; }
    bool collectableSpawned() const { return _collectableSpawned; }
    // A ring of warp gates cut the fall short: fills nested too deep, or too many passes.
    bool depthLimitHit() const { return _depthLimitHit; }
    bool passLimitHit() const { return _passLimitHit; }

    // A colour drawn from spawn weights in percent (1 to 100 against their running sum).
    static int drawColour(const std::array<int, SPAWN_COLOURS>& weights);

private:
    static constexpr short NO_PIECE = -1;
    struct Piece {
        bool empty;
        int fallStep;
    };
    struct Blocker {
        bool canThrough;
        bool canDown;
        int specialType;
        int id;
        int gateType;
        board::Cell partner;  // a gate's other end; (-1, -1) when it has none
    };
    using Stack = std::vector<short>;

    void listCellsToFill();
    void downOnce(int row, int col);
    void fillFrom(int sr, int sc, int tr, int tc);
    void fillFromGate(int row, int col);
    void spawnInto(int row, int col);
    void moveTop(int sr, int sc, board::Cell to);
    const Blocker* top(int row, int col) const;
    const Blocker* findGate(int row, int col, int gateType) const;
    bool hasWall(int row, int col, int wall) const;
    bool isOpen(int row, int col) const;
    bool hasPiece(int row, int col) const;
    bool canFeedStraight(int row, int col) const;
    bool canFeedDiagonal(int row, int col, int fromCol) const;
    Piece* pieceAt(int row, int col);

    std::array<std::array<short, board::GRID>, board::GRID> _cells{};
    std::array<std::array<Stack, board::GRID>, board::GRID> _stacks;
    std::vector<Piece> _pieces;
    std::vector<Blocker> _blockers;
    std::vector<board::Cell> _toFill;
    std::vector<Step> _steps;
    std::array<int, SPAWN_COLOURS> _weights{};
    bool _spawnCollectable = false;
    bool _collectableSpawned = false;
    bool _somethingFell = false;
    int _pass = 0;
    int _depth = 0;
    bool _depthLimitHit = false;
    bool _passLimitHit = false;
};
