#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/playerdata/GameClock.h"
#include "game/playerdata/ScreenFlow.h"
#include "tests/support/GameTest.h"

namespace sftest {

// The application shell on the headless Director with the game's own assets, a wall clock
// the test sets, and a screen flow that records what it is asked to open instead of
// opening it.
class AppTest : public GameTest {
protected:
    struct FixedClock : GameClock {
        std::time_t when = 0;
        std::time_t now() const override { return when; }
    };

    struct RecordingFlow : ScreenFlow {
        std::vector<std::string> opened;  // "level N" or "map N"
        void openLevel(int level) override { opened.push_back("level " + std::to_string(level)); }
        void openLevelMap(int level, const std::map<QvItem, int>&, bool, bool) override {
            opened.push_back("map " + std::to_string(level));
        }
    };

    std::vector<std::string> searchPaths() const override { return {SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."}; }

    void SetUp() override {
        GameTest::SetUp();
        auto fixed = std::make_unique<FixedClock>();
        clock = fixed.get();
        clock->when = localTime("2024-03-05 09:07:02");
        QvHelper::getInstance()->setClock(std::move(fixed));
        ScreenFlow::setCurrent(&flow);
    }

    void TearDown() override {
        ScreenFlow::setCurrent(nullptr);
        GameTest::TearDown();
    }

    static std::time_t localTime(const char* text) {
        std::tm t{};
        std::sscanf(text, "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min, &t.tm_sec);
        t.tm_year -= 1900;
        t.tm_mon -= 1;
        t.tm_isdst = -1;
        return std::mktime(&t);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) step();
    }

    FixedClock* clock = nullptr;
    RecordingFlow flow;
};

}  // namespace sftest
