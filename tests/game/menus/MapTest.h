/*
 * Fixture for tests that drive the level map through the headless platform. SetUp installs a clock
 * that reads the fixture's own time and a flow that records screen changes; openMap then builds a
 * map into the running scene. Tests find controls with widget, tap them with press, and check the
 * map's state, the player data or the captured log lines. Both openMap and press run a frame
 * before returning, so a test sees the state after that frame.
 */
#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/WidgetLookup.h"
#include "game/menus/LevelSelectScene.h"
#include "game/playerdata/GameClock.h"
#include "game/playerdata/ScreenFlow.h"
#include "tests/support/GameTest.h"
#include "tests/support/RecordingFlow.h"

namespace sftest {

// A wall clock the test moves by hand.
class HandClock : public GameClock {
public:
    // Keeps the pointer, not the time behind it, so a test that assigns to the variable moves the
    // clock at once. The variable must outlive the clock.
    explicit HandClock(std::time_t* now) : _now(now) {}
    std::time_t now() const override { return *_now; }

private:
    std::time_t* _now;
};

// The level map on the headless Director with the game's own assets and data tables, a
// clock the test sets (START unless moved) and a screen flow that records.
class MapTest : public GameTest {
protected:
    static constexpr std::time_t START = 1800000000;

    std::vector<std::string> searchPaths() const override {
        return {SUGARFALL_RES, std::string(SUGARFALL_RES) + "/.."};
    }

    void SetUp() override {
        GameTest::SetUp();
        QvHelper::getInstance()->setClock(std::make_unique<HandClock>(&now));
        ScreenFlow::setCurrent(&flow);
    }

    void TearDown() override {
        // The flow is a member of this fixture, so the global pointer to it is cleared before the
        // fixture goes away.
        ScreenFlow::setCurrent(nullptr);
        GameTest::TearDown();
    }

    static QvDataManager* data() { return QvDataManager::getInstance(); }

    // A failed create is reported with the log but does not stop the test, and null is returned.
    // Callers that go on to use the map must allow for that.
    LevelSelectScene* openMap(int level, const LevelSelectScene::Rewards& rewards = {}, bool advance = false,
                              bool openNext = false) {
        LevelSelectScene* map = LevelSelectScene::create(level, rewards, advance, openNext);
        EXPECT_NE(map, nullptr) << logText();
        if (map) scene->addChild(map);
        step();
        return map;
    }

    // Walks a path one name at a time, each looked up under the widget found before it:
    // "panel_reward/rewarded" finds panel_reward, then rewarded beneath it. The result is null if
    // a name is not found or the last widget is not a T.
    template <typename T = eng::Widget>
    static T* widget(const eng::Node* root, const std::string& path) {
        const eng::Node* node = root;
        size_t start = 0;
        while (node && start <= path.size()) {
            size_t end = path.find('/', start);
            std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            node = eng::findWidget(node, name);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return dynamic_cast<T*>(const_cast<eng::Node*>(node));
    }

    // Presses and releases a widget where a finger would, then runs that frame.
    void press(const eng::Node* button) {
        ASSERT_NE(button, nullptr);
        // A node's position is in its parent's space, so the parent converts it to the world point
        // to tap.
        platform.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
        step();
    }

    std::string logText() const {
        std::string text;
        for (const std::string& line : logLines) text += line + "\n";
        return text;
    }

    // Counts lines, not occurrences: a line that holds the text twice still counts once.
    int linesWith(const std::string& part) const {
        int count = 0;
        for (const std::string& line : logLines) count += line.find(part) != std::string::npos;
        return count;
    }

    std::time_t now = START;
    RecordingFlow flow;
};

}  // namespace sftest
