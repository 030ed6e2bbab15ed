#include "game/app/StartScene.h"

#include "engine/scene/ArmatureDataManager.h"
#include "engine/ui/LoadingBar.h"
#include "game/playerdata/QvDataManager.h"
#include "tests/game/app/AppTest.h"

namespace sftest {
namespace {

class StartSceneTest : public AppTest {
protected:
    // The loading screen on stage, as the application runs it.
    StartScene* open() {
        StartScene* start = StartScene::create();
        scene->addChild(start);
        return start;
    }

    static eng::SettingsStore* store() { return eng::SettingsStore::getInstance(); }
};

TEST_F(StartSceneTest, NewDayClearsTheDailyTasksWhenTheDateDiffers) {
    struct Case {
        const char* stored;
        const char* now;
        bool reset;
    };
    const Case cases[] = {
        {"2024-03-05 23:59:59", "2024-03-06 00:00:01", true},
        {"2024-03-05 09:00:00", "2024-04-05 09:00:00", true},  // a month later to the day
        {"2023-03-05 09:00:00", "2024-03-05 09:00:00", true},  // a year later to the day
        {"2024-03-05 00:00:01", "2024-03-05 23:59:59", false},
        {"", "2024-03-06 09:00:00", false},  // a fresh install
        {"yesterday", "2024-03-06 09:00:00", true},
    };
    // One singleton serves all the cases, so it is reset first; otherwise counters and flags from
    // the previous case would leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.now);
        QvDataManager::resetForTests();
        QvDataManager* data = QvDataManager::getInstance();
        data->_lastLoginDate = c.stored;
        data->addDailyTaskCount(TaskType::LEVEL_WON, 3);
        // The flag set under 2 goes with the day, while the one set under 1 must outlive every
        // reset.
        data->setTaskAwarded(2, 4, true);
        data->setTaskAwarded(1, 2, true);
        data->_dailyTaskPoint = 40;
        clock->when = localTime(c.now);
        StartScene::create();
        EXPECT_EQ(data->getDailyTaskCount(TaskType::LEVEL_WON), c.reset ? 0 : 3);
        EXPECT_EQ(data->haveTaskAwarded(2, 4), !c.reset);
        EXPECT_EQ(data->_dailyTaskPoint, c.reset ? 0 : 40);
        EXPECT_TRUE(data->haveTaskAwarded(1, 2));
        // The stored date moves to the present in every case, even when nothing was cleared.
        EXPECT_EQ(data->_lastLoginDate, c.now);
    }
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(StartSceneTest, ADeviceWithoutATimeKeepsTheDayAndTheStoredDate) {
    QvDataManager* data = QvDataManager::getInstance();
    data->_lastLoginDate = "2024-03-05 09:00:00";
    data->addDailyTaskCount(TaskType::LEVEL_WON, 3);
    // The C library's time functions return -1 when no time is available, so this is a failed
    // clock and not a date before 1970.
    clock->when = -1;
    StartScene::create();
    EXPECT_EQ(data->getDailyTaskCount(TaskType::LEVEL_WON), 3);
    EXPECT_EQ(data->_lastLoginDate, "2024-03-05 09:00:00");
}

// 10 items, 60 stars, 7 task counters, 5 + 14 task flags, 2 levels and roles, 3 unlocks,
// the points and their 3 flags, 2 switches, the date, the energy clock, 60 gift flags,
// the skill guide and its hint, the sign-in's 7 + 7 day flags (no date before a first
// sign-in), the bomb hint and the first-save flag itself.
constexpr size_t SAVED_KEY_COUNT = 187;

TEST_F(StartSceneTest, AFreshInstallSavesEveryDefaultOnceAtFrame70ThenPlaysLevel1) {
    StartScene* start = open();
    // The store is still empty one frame before the save, which pins the save to frame 70 exactly.
    frames(69);
    EXPECT_TRUE(store()->getEntries().empty());
    frames(1);
    EXPECT_TRUE(store()->getBoolForKey("firstSaveData"));
    EXPECT_EQ(store()->getEntries().size(), SAVED_KEY_COUNT);
    EXPECT_EQ(store()->getIntegerForKey("item_8"), 30);
    EXPECT_EQ(store()->getStringForKey("last_login_date"), "2024-03-05 09:07:02");
    frames(29);
    EXPECT_TRUE(flow.opened.empty());
    EXPECT_FLOAT_EQ(start->_bar->getPercent(), 99);
    frames(1);
    EXPECT_EQ(flow.opened, std::vector<std::string>{"level 1"});
    EXPECT_FALSE(start->_bar->getParent()->isVisible());
    EXPECT_FALSE(start->_word->isVisible());
    // Further frames must not open the level a second time, and progress stays at 100.
    frames(10);
    EXPECT_EQ(flow.opened.size(), 1u);
    EXPECT_FLOAT_EQ(start->_progress, 100);
}

TEST_F(StartSceneTest, AReturningPlayerMakesNoFirstSave) {
    store()->setBoolForKey("firstSaveData", true);
    open();
    frames(100);
    // The one entry is the flag set above, so the run wrote nothing of its own.
    EXPECT_EQ(store()->getEntries().size(), 1u);
}

// The frame's length does not matter: loading is 100 frames, long or short.
TEST_F(StartSceneTest, LoadingTakesAHundredFramesWhateverTheirLength) {
    open();
    for (int i = 0; i < 99; ++i) step(1.0f);
    EXPECT_TRUE(flow.opened.empty());
    step(0.001f);
    EXPECT_EQ(flow.opened.size(), 1u);
}

// The map opens at the level after the last one passed, capped at 60: 7 gives 8, while 59 and 60
// both give 60. A negative value counts as no progress and starts level 1.
TEST_F(StartSceneTest, APlayerWithProgressGoesToTheMapAtTheNextLevel) {
    const std::pair<int, std::string> cases[] = {
        {7, "map 8"}, {59, "map 60"}, {60, "map 60"}, {-2, "level 1"},
    };
    for (const auto& [passed, opened] : cases) {
        SCOPED_TRACE(passed);
        // The player data must be dropped before the screen opens, so that it is read afresh from
        // the key set next.
        QvDataManager::resetForTests();
        store()->setIntegerForKey("cur_max_level", passed);
        flow.opened.clear();
        StartScene* start = open();
        frames(100);
        EXPECT_EQ(flow.opened, std::vector<std::string>{opened});
        // Taken off the stage, or this screen would go on receiving frames during the next case.
        start->removeFromParent();
    }
}

// The task, sign-in and shop layouts are not in the game yet: passing them by is quiet.
TEST_F(StartSceneTest, ItLoadsTheCharacterAtFrame80AndLogsNothing) {
    // Armature data is shared between tests, so a copy loaded earlier would make the first check
    // fail.
    eng::ArmatureDataManager::getInstance()->removeAll();
    open();
    frames(79);
    EXPECT_EQ(eng::ArmatureDataManager::getInstance()->getArmatureData("girl"), nullptr);
    frames(21);
    EXPECT_NE(eng::ArmatureDataManager::getInstance()->getArmatureData("girl"), nullptr);
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace sftest
