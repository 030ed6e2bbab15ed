/*
 * Takes the application delegate through launch, background, foreground and exit, and checks
 * music, animation and saved settings along the way. The launch helper sets the music flag before
 * the platform starts the app, because the opening music depends on it. The saving tests then
 * change a field in memory only and look for it in the settings store once the life-cycle event
 * has passed.
 */
#include "game/app/AppDelegate.h"

#include "engine/core/Director.h"
#include "game/playerdata/QvDataManager.h"
#include "tests/game/app/AppTest.h"

namespace sftest {
namespace {

class AppDelegateTest : public AppTest {
protected:
    void launch(bool musicOn) {
        eng::Director::reset();
        QvDataManager::getInstance()->_musicOn = musicOn;
        ASSERT_TRUE(platform.launch(app));
        // Set again after the launch, so that the recording flow is the current one whatever the
        // launch itself installed.
        ScreenFlow::setCurrent(&flow);
    }

    void TearDown() override {
        eng::Director::reset();
        AppTest::TearDown();
    }

    AppDelegate app;
};

TEST_F(AppDelegateTest, ItOpensOnTheLoadingScreen) {
    launch(true);
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(running->getChildByName("StartScene"), nullptr);
    EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::PLAYING);
}

TEST_F(AppDelegateTest, GoingToTheBackgroundSavesAndPausesTheMusicUntilItComesBack) {
    launch(true);
    QvDataManager::getInstance()->_curRole = 2;
    platform.enterBackground();
    EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey("cur_role"), 2);
    // Not dirty means the value was also flushed, not just put into the store's memory.
    EXPECT_FALSE(eng::SettingsStore::getInstance()->isDirty());
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::PAUSED);
    platform.enterForeground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::PLAYING);
}

// With the flag off neither the pause nor the resume call reaches the player, so the state is
// STOPPED through both changes.
TEST_F(AppDelegateTest, MusicSwitchedOffStaysOffOnTheWayBack) {
    launch(false);
    platform.enterBackground();
    platform.enterForeground();
    EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::STOPPED);
    EXPECT_TRUE(audio->callsNamed("resumeBackgroundMusic").empty());
    EXPECT_TRUE(audio->callsNamed("pauseBackgroundMusic").empty());
}

TEST_F(AppDelegateTest, TheEndSaves) {
    launch(true);
    QvDataManager::getInstance()->_curMaxLevel = 12;
    platform.endApplication();
    EXPECT_EQ(eng::SettingsStore::getInstance()->getIntegerForKey("cur_max_level"), 12);
}

}  // namespace
}  // namespace sftest
