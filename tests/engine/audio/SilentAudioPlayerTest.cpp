/*
 * The silent player makes no sound but keeps a record of its calls and a small music state, and
 * both are checked here. Expected records are built by hand and compared as whole values, so an
 * argument stored in the wrong field shows up as well. The last test works on the shared
 * AudioPlayer instance and follows what getInstance() returns as a backend is installed and
 * removed.
 */
#include "engine/audio/SilentAudioPlayer.h"

#include <gtest/gtest.h>

using eng::AudioPlayer;
using eng::SilentAudioPlayer;
using MusicState = SilentAudioPlayer::MusicState;

namespace {

// Fields not set here keep the defaults of a fresh Call. Since whole records are compared, this
// also demands that the player leaves unrelated fields alone.
SilentAudioPlayer::Call call(const char* name, const std::string& path = "") {
    SilentAudioPlayer::Call made;
    made.name = name;
    made.path = path;
    return made;
}

// id is the value playEffect is expected to return, because the record holds it next to the
// arguments.
SilentAudioPlayer::Call effect(const std::string& path, bool loop, float pitch, float pan, float gain, unsigned id) {
    SilentAudioPlayer::Call made = call("playEffect", path);
    made.loop = loop;
    made.pitch = pitch;
    made.pan = pan;
    made.gain = gain;
    made.id = id;
    return made;
}

}  // namespace

TEST(SilentAudioPlayerTest, RecordsEveryCallInOrderWithItsArguments) {
    SilentAudioPlayer player;
    player.playBackgroundMusic("music/main_bgm.ogg", true);
    EXPECT_EQ(player.playEffect("sound/tap.wav", false, 1.0f, 0.0f, 1.0f), 1u);
    EXPECT_EQ(player.playEffect("sound/fall.wav", true, 1.5f, -0.5f, 0.8f), 2u);
    // No file means id 0, but the call is still recorded, which is why the expected list below has
    // an entry with an empty path and three playEffect calls in all.
    EXPECT_EQ(player.playEffect("", false, 1.0f, 0.0f, 1.0f), 0u);  // a sound key without a file
    player.stopEffect(2);
    player.setEffectsVolume(1.5f);

    SilentAudioPlayer::Call music = call("playBackgroundMusic", "music/main_bgm.ogg");
    music.loop = true;
    SilentAudioPlayer::Call stop = call("stopEffect");
    stop.id = 2;
    SilentAudioPlayer::Call volume = call("setEffectsVolume");
    volume.volume = 1;  // clamped
    std::vector<SilentAudioPlayer::Call> expected = {music,
                                                     effect("sound/tap.wav", false, 1, 0, 1, 1),
                                                     effect("sound/fall.wav", true, 1.5f, -0.5f, 0.8f, 2),
                                                     effect("", false, 1, 0, 1, 0),
                                                     stop,
                                                     volume};
    EXPECT_EQ(player.calls(), expected);
    EXPECT_EQ(player.callsNamed("playEffect").size(), 3u);
}

TEST(SilentAudioPlayerTest, MusicPausesResumesTheSameTrackAndStops) {
    SilentAudioPlayer player;
    // Resuming before any music was asked for must leave the state at STOPPED.
    player.resumeBackgroundMusic();  // nothing to resume
    EXPECT_EQ(player.getMusicState(), MusicState::STOPPED);

    player.playBackgroundMusic("music/fight_bgm.ogg", true);
    EXPECT_TRUE(player.isBackgroundMusicPlaying());
    player.pauseBackgroundMusic();
    // A second pause changes nothing; in particular it doesn't toggle the music back on.
    player.pauseBackgroundMusic();
    EXPECT_EQ(player.getMusicState(), MusicState::PAUSED);
    EXPECT_FALSE(player.isBackgroundMusicPlaying());
    player.resumeBackgroundMusic();
    EXPECT_EQ(player.getMusicState(), MusicState::PLAYING);
    EXPECT_EQ(player.getMusicPath(), "music/fight_bgm.ogg");
    EXPECT_TRUE(player.isMusicLooping());

    player.stopBackgroundMusic();
    // Stopping forgets the track for good, unlike pausing, so a resume can't bring it back.
    player.resumeBackgroundMusic();
    EXPECT_EQ(player.getMusicState(), MusicState::STOPPED);

    player.playBackgroundMusic("music/main_bgm.ogg", false);
    player.playBackgroundMusic("", true);  // silence replaces the music
    EXPECT_EQ(player.getMusicState(), MusicState::STOPPED);
}

TEST(SilentAudioPlayerTest, IsTheDefaultBackendAndComesBackWhenTheInstalledOneIsRemoved) {
    // Removing whatever is installed first makes the test independent of the tests that ran before
    // it.
    AudioPlayer::setInstance(nullptr);
    auto* silent = dynamic_cast<SilentAudioPlayer*>(AudioPlayer::getInstance());
    ASSERT_NE(silent, nullptr);
    AudioPlayer::getInstance()->playEffect("sound/tap.wav");
    EXPECT_EQ(silent->calls().size(), 1u);

    auto replacement = std::make_unique<SilentAudioPlayer>();
    // The plain pointer is taken before the move, because afterwards AudioPlayer owns the object
    // and replacement is empty.
    AudioPlayer* installed = replacement.get();
    AudioPlayer::setInstance(std::move(replacement));
    EXPECT_EQ(AudioPlayer::getInstance(), installed);
    AudioPlayer::setInstance(nullptr);
    ASSERT_NE(dynamic_cast<SilentAudioPlayer*>(AudioPlayer::getInstance()), nullptr);
    // The default that comes back has an empty record: the tap played on the earlier one is not
    // carried over.
    EXPECT_TRUE(dynamic_cast<SilentAudioPlayer*>(AudioPlayer::getInstance())->calls().empty());
}
