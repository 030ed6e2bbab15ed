#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/playerdata/ScreenFlow.h"
#include "tests/game/play/PlayTest.h"

namespace sftest {

// Leaving a level, as the screens ask for it; nothing changes screen.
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

// Play scenes with their popups, the screen changes recorded by a RecordingFlow.
class EndTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ScreenFlow::setCurrent(&flow);
    }
    void TearDown() override {
        ScreenFlow::setCurrent(nullptr);
        PlayTest::TearDown();
    }

    void run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) step();
    }

    std::string logText() const {
        std::string text;
        for (const std::string& line : logLines) text += line + "\n";
        return text;
    }

    static constexpr eng::Widget::TouchEventType RELEASED = eng::Widget::TouchEventType::ENDED;

    RecordingFlow flow;
};

}  // namespace sftest
