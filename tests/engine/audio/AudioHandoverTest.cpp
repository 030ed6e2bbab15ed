/*
 * Requests made to one player before a device exists have to carry over to the device that takes
 * its place. Each case drives a silent player, replays it into a second one, and compares the
 * state the second one ends in. Music and volumes are lasting state and are handed over, while an
 * effect is a moment that has passed and is dropped.
 */
#include "engine/audio/AudioHandover.h"

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioPlayer.h"

using eng::AudioHandover;
using eng::SilentAudioPlayer;
using MusicState = SilentAudioPlayer::MusicState;

// The device is a second silent player, which records what the handover asked of it.
TEST(AudioHandoverTest, TheDeviceGetsTheWaitingMusicAndVolumesButNoPastEffects) {
    // before puts the waiting player into the state under test; state and path are what the device
    // must report afterwards. The lambdas capture nothing, which lets them convert to a plain
    // function pointer.
    struct Case {
        const char* what;
        void (*before)(SilentAudioPlayer&);
        MusicState state;
        const char* path;
    };
    const Case cases[] = {
        {"music asked for plays", [](SilentAudioPlayer& p) { p.playBackgroundMusic("music/map.ogg", true); },
         MusicState::PLAYING, "music/map.ogg"},
        {"the last music asked for wins",
         [](SilentAudioPlayer& p) {
             p.playBackgroundMusic("music/map.ogg", true);
             p.playBackgroundMusic("music/level.ogg", true);
         },
         MusicState::PLAYING, "music/level.ogg"},
        {"paused music stays paused",
         [](SilentAudioPlayer& p) {
             p.playBackgroundMusic("music/map.ogg", true);
             p.pauseBackgroundMusic();
         },
         MusicState::PAUSED, "music/map.ogg"},
        {"stopped music stays silent",
         [](SilentAudioPlayer& p) {
             p.playBackgroundMusic("music/map.ogg", true);
             p.stopBackgroundMusic();
         },
         MusicState::STOPPED, ""},
        {"nothing asked for", [](SilentAudioPlayer&) {}, MusicState::STOPPED, ""},
    };
    for (const Case& c : cases) {
        SilentAudioPlayer waited;
        waited.setBackgroundMusicVolume(0.5f);
        waited.setEffectsVolume(0.25f);
        // Every case has already played this effect, so the check for an empty playEffect list
        // below has something to catch.
        waited.playEffect("sound/tap.wav", false, 1.0f, 0.0f, 1.0f);
        c.before(waited);
        SilentAudioPlayer device;
        AudioHandover::replay(waited, device);
        EXPECT_EQ(device.getMusicState(), c.state) << c.what;
        EXPECT_EQ(device.getMusicPath(), c.path) << c.what;
        EXPECT_FLOAT_EQ(device.getMusicVolume(), 0.5f) << c.what;
        EXPECT_FLOAT_EQ(device.getEffectsVolume(), 0.25f) << c.what;
        EXPECT_TRUE(device.callsNamed("playEffect").empty()) << c.what;
        // All the cases with music ask for looping, so the flag must survive the handover; with
        // stopped music there is no track to ask about.
        if (c.state != MusicState::STOPPED) {
            EXPECT_TRUE(device.isMusicLooping()) << c.what;
        }
    }
}
