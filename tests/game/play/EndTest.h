/*
 * Fixture for tests that end an attempt: it records the screen changes the popups ask for and lets
 * a test run the scene for a given time.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/playerdata/ScreenFlow.h"
#include "tests/game/play/PlayTest.h"
#include "tests/support/RecordingFlow.h"

namespace sftest {

// Play scenes with their popups, the screen changes recorded by a RecordingFlow.
class EndTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ScreenFlow::setCurrent(&flow);
    }
    void TearDown() override {
        // The flow dies with the fixture, so the global pointer is cleared first.
        ScreenFlow::setCurrent(nullptr);
        PlayTest::TearDown();
    }

    // Runs one step per sixtieth of a second, rounding a part up to a whole step.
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
