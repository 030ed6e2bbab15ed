#pragma once

#include <string>

#include "engine/base/Geometry.h"

class GameScene;
class MapLayer;

// Plays one attempt without a person: the play scene is built as the game builds it and
// put on stage, the game's random numbers are seeded right after, swaps go through the
// real touch path (a touch that begins on one cell's centre, moves to the other's and
// ends), and frames of 1/60 s run until the board is idle: no step of a turn waiting and
// nothing holding the board. snapshot() gives the attempt's state as one line of JSON.
// The replay tool, the tests and the benchmarks share it. Runs on the Director as it is
// set up (any platform); main thread only.
class TurnReplay {
public:
    struct Swap {
        int r1 = 0;
        int c1 = 0;
        int r2 = 0;
        int c2 = 0;
    };
    static constexpr float FRAME_SECONDS = 1.0f / 60;
    // A board that is still busy after this much game time is reported as not settled.
    static constexpr float MAX_SETTLE_SECONDS = 600;

    // Builds level `level` (runs it as the first scene, or replaces the running one at
    // once), seeds with `seed` and settles, then taps the first tutorial popup away unless
    // `keepGuide` (swaps do not reach the board while it is open). False when the scene
    // cannot be built.
    bool start(int level, long seed, bool keepGuide = false);
    // Plays an attempt that is already on stage instead (no seeding).
    void adopt(GameScene* scene) {
        _scene = scene;
        _board = nullptr;
    }
    // Plays a board on stage with no play scene around it; snapshot() has nothing to give.
    void adopt(MapLayer* board) {
        _scene = nullptr;
        _board = board;
    }
    // False when the board was still busy after MAX_SETTLE_SECONDS.
    bool settle();
    // The swap through touches, then settle().
    bool swap(const Swap& swap);
    // A touch that begins and ends on one cell's centre (an armed item or skill takes
    // it), then settle().
    bool tap(int row, int col);

    GameScene* scene() const { return _scene; }
    MapLayer* board() const;
    // The centre of a cell in world space.
    eng::Vec2 cellCentre(int row, int col) const;
    // {"event":...,"swap":[...] (when given),"level",...,"board":[11 lines],"obs":[11 lines]}
    std::string snapshot(const std::string& event, const Swap* swap, bool settled) const;
    // FNV-1a of the board and obstruction dumps: one number for a whole position.
    unsigned long long boardHash() const;

private:
    void frame();
    void dismissGuide();

    GameScene* _scene = nullptr;
    MapLayer* _board = nullptr;
};
