#pragma once

#include <map>
#include <string>

class LevelFeed;
class LevelReport;
class MapLayer;

// Whether every target of a level can be met on its board: an "e" target by pieces that
// spawn (a creator and a spawn weight above 0) or are placed in enough number, collectables
// ("e50") by a collector they can be brought to, an "o" target by enough obstructions of
// its id that can be cleared (removable, and nothing that stays for good on top of them).
class LevelTargetRules {
public:
    LevelTargetRules(const MapLayer& board, const LevelFeed& feed) : _board(board), _feed(feed) {}

    void check(const std::map<std::string, int>& targets, LevelReport& report) const;

private:
    std::string pieceProblem(int id, int count) const;
    std::string obstructionProblem(int id, int count) const;
    int placedPieces(int id) const;
    int clearableObstructions(int id) const;
    bool spawns(int colour) const;

    const MapLayer& _board;
    const LevelFeed& _feed;
};
