/*
 * Checks the sounds, music, dates, guide hands and rising text that the helper gives to the
 * screens. Sound and music requests pass the switches in the player data and reach a recording
 * audio player, where the tests read them back. Dates come from a clock that a test can replace.
 * Hands and rising text are nodes on the ScreenEffects layer, so those tests step frames
 * themselves and then look at the layer's children.
 */
#include <ctime>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/playerdata/GameClock.h"
#include "game/playerdata/ScreenEffects.h"
#include "tests/game/playerdata/PlayerDataTest.h"

namespace sftest {
namespace {

using Call = eng::SilentAudioPlayer::Call;

class QvHelperTest : public PlayerDataTest {
protected:
    static QvHelper* helper() { return QvHelper::getInstance(); }

    // Returns every child of the effects layer, whatever put it there, so the rising text shows up
    // here too. The list is a snapshot: call it again after a step or a removal instead of keeping
    // it.
    std::vector<eng::Node*> hands() const {
        std::vector<eng::Node*> found;
        for (eng::Node* child : ScreenEffects::layer()->getChildren()) found.push_back(child);
        return found;
    }

    void replaceScene() {
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        // Gives the director a frame to carry out the change before the test looks at the result.
        step();
    }
};

// Answers the same moment at each call, so date texts can be compared exactly.
class FixedClock : public GameClock {
public:
    explicit FixedClock(std::time_t time) : _time(time) {}
    std::time_t now() const override { return _time; }

private:
    std::time_t _time;
};

TEST_F(QvHelperTest, SoundsFollowTheSwitches) {
    struct Case {
        bool soundOn;
        bool musicOn;
        std::vector<std::string> played;  // playEffect / playBackgroundMusic paths, in order
    };
    const Case cases[] = {
        {true, true, {"sound/tap.ogg", "sound/match.ogg", "sound/main.ogg"}},
        {false, true, {"sound/main.ogg"}},
        {true, false, {"sound/tap.ogg", "sound/match.ogg"}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        // The recorder still holds the calls of the round before, which would otherwise be counted
        // in this one.
        audio->clearCalls();
        data()->_soundOn = c.soundOn;
        data()->_musicOn = c.musicOn;
        helper()->playButtonSound();
        helper()->playSoundEffect_1("match_3");
        // Asking for a tune that is already playing starts it again: the first two cases both
        // expect the main tune, with no stop between them.
        helper()->playBGM("main_bgm");
        std::vector<std::string> played;
        for (const auto& call : audio->calls()) played.push_back(call.path);
        EXPECT_EQ(played, c.played) << c.soundOn << c.musicOn;
    }
}

TEST_F(QvHelperTest, EffectsPlayOnceAndMusicLoops) {
    helper()->playButtonSound();
    ASSERT_EQ(audio->calls().size(), 1u);
    Call call = audio->calls()[0];
    // The id depends on the player's numbering; setting it to 0 leaves the comparison to the other
    // fields.
    call.id = 0;
    EXPECT_EQ(call, (Call{"playEffect", "sound/tap.ogg", false, 1.0f, 0.0f, 1.0f, 0, 0}));
    helper()->playBGM("fight_bgm");
    EXPECT_EQ(audio->getMusicPath(), "sound/fight.ogg");
    EXPECT_TRUE(audio->isMusicLooping());
}

TEST_F(QvHelperTest, MusicOffLeavesThePlayingMusicAlone) {
    helper()->playBGM("main_bgm");
    // The switch is set directly and not through switchMusic, which would pause the tune as well.
    data()->_musicOn = false;
    helper()->playBGM("fight_bgm");
    EXPECT_EQ(audio->getMusicPath(), "sound/main.ogg");
    EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::PLAYING);
}

// The switch goes off on one screen and on again on another (or the same): the screen that
// switches it on hears its own tune, continued only when that tune is the one paused.
TEST_F(QvHelperTest, MusicSwitchedOnPlaysTheSwitchingScreensTune) {
    struct Case {
        const char* playing;  // started before the switch went off
        const char* offOn;    // the screen that switched it off
        const char* onOn;     // the screen that switches it on
        const char* heard;
        bool continued;       // resumed where it paused, not started afresh
    };
    const Case cases[] = {
        {"main_bgm", "main_bgm", "fight_bgm", "sound/fight.ogg", false},
        {"fight_bgm", "fight_bgm", "main_bgm", "sound/main.ogg", false},
        {"fight_bgm", "fight_bgm", "fight_bgm", "sound/fight.ogg", true},
        {"main_bgm", "main_bgm", "main_bgm", "sound/main.ogg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.offOn) + " -> " + c.onOn);
        data()->_musicOn = true;
        helper()->playBGM(c.playing);
        helper()->switchMusic(false, c.offOn);
        EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::PAUSED);
        helper()->playBGM(c.onOn);  // the next screen asks for its tune while music is off
        // Forgets the start made at the top of the round, so that only a start caused by switching
        // on is counted below.
        audio->clearCalls();
        helper()->switchMusic(true, c.onOn);
        EXPECT_TRUE(data()->_musicOn);
        EXPECT_EQ(audio->getMusicPath(), c.heard);
        EXPECT_EQ(audio->getMusicState(), eng::SilentAudioPlayer::MusicState::PLAYING);
        // Resuming makes no new playBackgroundMusic call, so an empty list means that the tune was
        // continued.
        EXPECT_EQ(audio->callsNamed("playBackgroundMusic").empty(), c.continued);
    }
}

TEST_F(QvHelperTest, AnUnknownSoundKeyPlaysNothingAndLogsOnce) {
    helper()->playSoundEffect_1("no_such_key");
    helper()->playSoundEffect_1("no_such_key");
    helper()->playBGM("no_such_music");
    EXPECT_TRUE(audio->calls().empty());
    // One line for each unknown key, no_such_key and no_such_music; the repeated request adds
    // none.
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_NE(logLines[0].find("no_such_key"), std::string::npos);
}

TEST_F(QvHelperTest, DatesInLocalTime) {
    std::tm local{};
    local.tm_year = 2024 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 5;
    local.tm_hour = 9;
    local.tm_min = 7;
    local.tm_sec = 2;
    local.tm_isdst = -1;
    // The fields are turned into a moment in local time and the helper turns it back the same way,
    // so the expected texts do not depend on the time zone of the machine.
    std::time_t when = std::mktime(&local);
    helper()->setClock(std::make_unique<FixedClock>(when));
    EXPECT_EQ(helper()->getOnlineDate(), "2024-03-05 09:07:02");
    // The day of the year counts from 0 and is followed by hour, minute and second: 31 + 29 + 4 =
    // 64 days come before 5 March 2024.
    EXPECT_EQ(helper()->getOnlineDateOfYear(), "64-09-07-02");
    EXPECT_EQ(helper()->getOnlineSecond(), static_cast<int>(when));
}

TEST_F(QvHelperTest, ADeviceWithoutTimeGivesZero) {
    // The C library's time() returns -1 when it has no time to give.
    helper()->setClock(std::make_unique<FixedClock>(-1));
    EXPECT_EQ(helper()->getOnlineSecond(), 0);
    EXPECT_EQ(helper()->getOnlineDate(), "");
    EXPECT_EQ(helper()->getOnlineDateOfYear(), "");
}

TEST_F(QvHelperTest, OneGuideHandAtATime) {
    helper()->removeGuideHand();  // none yet: nothing happens
    helper()->addGuideHand(100, 200);
    helper()->addGuideHand(eng::Vec2(300, 400));
    ASSERT_EQ(hands().size(), 1u);
    eng::Node* hand = hands()[0];
    // The first hand keeps its place; the second request is ignored, it does not move the hand.
    EXPECT_EQ(hand->getPosition(), eng::Vec2(100, 200));
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 2u);
    // A frame is a sixtieth of a second, so this is half a second, the point where the hand is at
    // its largest.
    for (int frame = 0; frame < 30; ++frame) step();  // half a pulse
    EXPECT_NEAR(hand->getScale(), 1.2f, 0.01f);
    helper()->removeGuideHand();
    EXPECT_TRUE(hands().empty());
    EXPECT_FALSE(helper()->hasGuideHand());
}

TEST_F(QvHelperTest, AHandWhoseSceneWentAwayCountsAsRemoved) {
    helper()->addGuideHand(100, 200);
    helper()->addGuideTouchHand(eng::Vec2(0, 0), eng::Vec2(64, 0));
    replaceScene();
    EXPECT_FALSE(helper()->hasGuideHand());
    EXPECT_FALSE(helper()->hasGuideTouchHand());
    helper()->removeGuideHand();  // nothing left to remove
    helper()->removeGuideTouchHand();
    // If the lost hand still counted as shown, the rule of one hand at a time would turn this
    // request away.
    helper()->addGuideHand(10, 20);
    ASSERT_EQ(hands().size(), 1u);
    EXPECT_EQ(hands()[0]->getPosition(), eng::Vec2(10, 20));
}

TEST_F(QvHelperTest, TheTouchHandSwipesUntilRemoved) {
    helper()->addGuideTouchHand(eng::Vec2(0, 0), eng::Vec2(64, 0));
    helper()->addGuideTouchHand(eng::Vec2(500, 500), eng::Vec2(564, 500));
    ASSERT_EQ(hands().size(), 1u);
    eng::Node* hand = ScreenEffects::layer()->getChildByName(QvHelper::TOUCH_HAND_NAME);
    ASSERT_EQ(hand, hands()[0]);
    EXPECT_EQ(hand->getAnchorPoint(), eng::Vec2(0, 1));
    for (int frame = 0; frame < 48; ++frame) step();  // 0.8 s: at the far end
    // 64 and not 564: the hand follows the points of the first request, since the second was
    // ignored.
    EXPECT_NEAR(hand->getPositionX(), 64, 0.5f);
    helper()->removeGuideTouchHand();
    EXPECT_EQ(ScreenEffects::layer()->getChildByName(QvHelper::TOUCH_HAND_NAME), nullptr);
}

TEST_F(QvHelperTest, RisingTextFadesOutAndGoes) {
    helper()->riseWord("Well done", eng::Color3B(255, 0, 0));
    ASSERT_EQ(hands().size(), 1u);
    auto* label = dynamic_cast<eng::Label*>(hands()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Well done");
    // No frame has run since riseWord, so this is where the text starts.
    EXPECT_EQ(label->getPosition(), eng::Vec2(320, 568));
    // About 3.3 seconds, longer than the text lasts. Nothing in the test removes the label, so it
    // has to remove itself when its fade ends.
    for (int frame = 0; frame < 200; ++frame) step();
    EXPECT_TRUE(hands().empty());
}

}  // namespace
}  // namespace sftest
