#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioPlayer.h"

namespace eng {

// The SDL_mixer audio backend: one music stream and mixed effect channels.
//
// Music loops or plays once; pause and resume continue where it paused. Effects play
// once or loop, with gain (times the effects volume), pan (-1 left .. 1 right) and pitch.
// Pitch resamples the effect (0.25 .. 4, so it also changes its length); the resampled
// copies are cached per effect and pitch in steps of 0.01. NOTE: pitch is ignored when the
// device is not 16-bit. An empty file name plays silence; a missing or undecodable file
// plays silence and logs its path once. Effects beyond the channels give id 0.
class SdlAudioPlayer : public AudioPlayer {
public:
    static constexpr int kChannels = 32;

    // Opens the default audio device (SDL_AUDIODRIVER=dummy opens too); null and one log
    // line when none can be opened.
    static std::unique_ptr<AudioPlayer> open();
    ~SdlAudioPlayer() override;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;

    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;

private:
    struct State;
    explicit SdlAudioPlayer(std::unique_ptr<State> state);
    void applyChannelVolume(int channel);

    std::unique_ptr<State> _state;
};

}  // namespace eng
