#pragma once

#include <map>
#include <string>

class LevelFeed;
class LevelReport;
class MapLayer;
class WarpGate;
namespace board {
struct Cell;
}  // namespace board

// The board's supply rules: every board cell gets new pieces from a creator or a warp
// gate (directly or through the cells above it); every warp gate has its partner; every
// collectable, placed or still to spawn, can be brought to a collector; spawn weights add
// up to 100 where creators draw from them.
class LevelBoardRules {
public:
    LevelBoardRules(const MapLayer& board, const LevelFeed& feed) : _board(board), _feed(feed) {}

    void check(const std::map<std::string, int>& targets, LevelReport& report) const;

private:
    void checkFeeding(LevelReport& report) const;
    void checkGates(LevelReport& report) const;
    void checkGate(const WarpGate& gate, board::Cell cell, LevelReport& report) const;
    void checkCollectors(bool collecting, LevelReport& report) const;
    void checkWeights(LevelReport& report) const;

    const MapLayer& _board;
    const LevelFeed& _feed;
};
