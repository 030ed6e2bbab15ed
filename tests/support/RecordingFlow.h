/*
 * Stands in for the game's screen flow in tests: each call appends its arguments to a public
 * vector in call order, with the rewards map copied so that it outlives the caller's.
 */
#pragma once

#include <map>
#include <vector>

#include "game/playerdata/ScreenFlow.h"

namespace sftest {

// Remembers the screens asked for instead of building them.
class RecordingFlow : public ScreenFlow {
public:
    struct MapVisit {
        int level;
        std::map<QvItem, int> rewards;
        bool advance;
        bool next;
    };
    void openLevel(int level) override { levels.push_back(level); }
    void openLevelMap(int level, const std::map<QvItem, int>& rewards, bool advance, bool next) override {
        maps.push_back({level, rewards, advance, next});
    }
    std::vector<int> levels;
    std::vector<MapVisit> maps;
};

}  // namespace sftest
