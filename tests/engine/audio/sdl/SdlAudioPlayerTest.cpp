/*
 * The SDL backend is run against a real sound file that the fixture generates and writes to a
 * temporary directory, so the tests need no assets. They check what can be observed without
 * hearing anything: whether music is playing, which ids effects get, and what is logged. The sound
 * bank's resampling is plain arithmetic on samples, so it is tested directly, without opening a
 * player.
 */
#include "engine/audio/sdl/SdlAudioPlayer.h"
#include "engine/audio/sdl/SdlSoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/engine/io/IoTestSupport.h"

using eng::AudioPlayer;
using eng::SdlAudioPlayer;

namespace {

// Writes the lowest byte first, as WAV files require, whatever the byte order of the machine. For
// example, 22050 is 0x5622 and becomes 22 56 00 00 in four bytes.
void put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A mono 16-bit WAV of a quarter second of a 440 Hz tone.
std::string toneWav() {
    const uint32_t rate = 22050;
    // The integer division gives 5512 frames, which makes 11024 bytes of samples.
    const uint32_t frames = rate / 4;
    std::string samples;
    for (uint32_t i = 0; i < frames; ++i) {
        auto value = static_cast<int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        // Going through uint16_t keeps the bit pattern of negative samples: -2 is written as fe
        // ff.
        put(samples, static_cast<uint16_t>(value), 2);
    }
    std::string wav = "RIFF";
    // This size counts everything after itself: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data chunk's header, then the samples. Here that is 36 + 11024 = 11060.
    put(wav, static_cast<uint32_t>(36 + samples.size()), 4);
    wav += "WAVEfmt ";
    // The length of the format chunk's body, which is the six fields that follow.
    put(wav, 16, 4);
    put(wav, 1, 2);  // PCM
    put(wav, 1, 2);  // mono
    put(wav, rate, 4);
    // Bytes per second, then bytes per frame, then bits per sample. All three must agree with one
    // 16-bit channel.
    put(wav, rate * 2, 4);
    put(wav, 2, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, static_cast<uint32_t>(samples.size()), 4);
    return wav + samples;
}

// The dummy driver opens without a sound card, as on the test machines.
class SdlAudioPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        // This has to happen before the player opens. The final 0 means that a driver already
        // chosen in the environment is kept.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir.write("tone.wav", toneWav());
        player = SdlAudioPlayer::open();
        ASSERT_NE(player, nullptr);
    }

    sftest::TempDir dir;
    // Declared after dir and therefore destroyed before it, so the player is gone while the
    // directory object still exists.
    std::unique_ptr<AudioPlayer> player;
};

}  // namespace

TEST_F(SdlAudioPlayerTest, MusicPausesResumesAndStops) {
    player->playBackgroundMusic(dir / "tone.wav", true);
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    player->pauseBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
    player->resumeBackgroundMusic();
    EXPECT_TRUE(player->isBackgroundMusicPlaying());
    player->stopBackgroundMusic();
    EXPECT_FALSE(player->isBackgroundMusicPlaying());
}

TEST_F(SdlAudioPlayerTest, EffectsPlayWithPitchPanAndGainUnderIncreasingIds) {
    // The ids only have to grow and stay above 0, since 0 is the answer for an effect that doesn't
    // play.
    unsigned first = player->playEffect(dir / "tone.wav", false, 1.0f, 0.0f, 1.0f);
    unsigned pitched = player->playEffect(dir / "tone.wav", true, 2.0f, -1.0f, 0.5f);
    unsigned slow = player->playEffect(dir / "tone.wav", false, 0.5f, 0.7f, 2.0f);
    EXPECT_GT(first, 0u);
    EXPECT_GT(pitched, first);
    EXPECT_GT(slow, pitched);
    player->stopEffect(pitched);
    player->setEffectsVolume(0.3f);
    player->stopAllEffects();
}

TEST_F(SdlAudioPlayerTest, EmptyOrMissingFilesPlaySilenceAndAMissingOneIsLoggedOnce) {
    player->playBackgroundMusic(dir / "tone.wav", true);
    // The capture starts after the valid music, and the five silent calls that follow may leave
    // just two lines: the empty path logs nothing, and each missing file logs once though it is
    // asked for twice.
    sftest::LogCapture log;
    EXPECT_EQ(player->playEffect("", false, 1, 0, 1), 0u);
    EXPECT_EQ(player->playEffect("sound/none.wav", false, 1, 0, 1), 0u);
    EXPECT_EQ(player->playEffect("sound/none.wav", true, 1, 0, 1), 0u);
    player->playBackgroundMusic("music/none.ogg", true);
    player->playBackgroundMusic("music/none.ogg", true);
    EXPECT_FALSE(player->isBackgroundMusicPlaying());  // the missing music replaced the old one
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("sound/none.wav"), std::string::npos);
    EXPECT_NE(log.lines[1].find("music/none.ogg"), std::string::npos);
}

TEST(SdlSoundBankTest, ResamplesInterleavedFramesByPitch) {
    using eng::SdlSoundBank;
    // Stereo: the left channel rises by 100 a frame, the right one falls.
    std::vector<int16_t> ramp;
    for (int16_t i = 0; i < 8; ++i) {
        ramp.push_back(static_cast<int16_t>(100 * i));
        ramp.push_back(static_cast<int16_t>(-100 * i));
    }
    // Doubling the pitch takes every second frame, 0, 2, 4 and 6, and keeps left and right
    // together as pairs.
    EXPECT_EQ(SdlSoundBank::resample(ramp, 2, 2.0f), (std::vector<int16_t>{0, 0, 200, -200, 400, -400, 600, -600}));
    std::vector<int16_t> slow = SdlSoundBank::resample(ramp, 2, 0.5f);
    // Eight frames at half pitch become 16, with two values each.
    ASSERT_EQ(slow.size(), 32u);
    EXPECT_EQ(slow[2], 50);    // halfway between the first two frames
    EXPECT_EQ(slow[3], -50);
    // Index 30 is the left value of frame 15, which reads at position 7.5. There is no frame 8 to
    // blend with, so frame 7 gives 700.
    EXPECT_EQ(slow[30], 700);  // past the last frame it holds that frame, never reads beyond it
    EXPECT_TRUE(SdlSoundBank::resample({1, 2}, 2, 1.5f).empty());  // a single frame
    EXPECT_TRUE(SdlSoundBank::resample(ramp, 2, 0.0f).empty());
}
