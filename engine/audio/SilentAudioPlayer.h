#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"

namespace eng {

// The audio backend that plays nothing: the default one, and the fallback when no sound
// device opens. It records every call in order, which is how tests check what the game
// asked to hear, and keeps the music state (stopped, playing, paused) the way a real
// backend would. NOTE: it cannot know when music played once would end, so such music
// stays "playing" until stopped or replaced.
class SilentAudioPlayer : public AudioPlayer {
public:
    struct Call {
        std::string name;  // the AudioPlayer method, e.g. "playBackgroundMusic"
        std::string path;
        bool loop = false;
        float pitch = 1;
        float pan = 0;
        float gain = 1;
        float volume = 0;     // the volume setters
        unsigned int id = 0;  // playEffect's result, stopEffect's argument

        bool operator==(const Call& other) const = default;
    };
    enum class MusicState { STOPPED, PLAYING, PAUSED };

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return _musicState == MusicState::PLAYING; }
    void setBackgroundMusicVolume(float volume) override;

    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void preloadEffect(const std::string& path) override;

    const std::vector<Call>& calls() const { return _calls; }
    void clearCalls() { _calls.clear(); }
    // The calls named `name`, in order.
    std::vector<Call> callsNamed(const std::string& name) const;
    MusicState getMusicState() const { return _musicState; }
    // The music last started with a file name; empty when stopped or started with none.
    const std::string& getMusicPath() const { return _musicPath; }
    bool isMusicLooping() const { return _musicLoop; }
    float getMusicVolume() const { return _musicVolume; }
    float getEffectsVolume() const { return _effectsVolume; }

private:
    void record(Call call) { _calls.push_back(std::move(call)); }

    std::vector<Call> _calls;
    MusicState _musicState = MusicState::STOPPED;
    std::string _musicPath;
    bool _musicLoop = false;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    unsigned int _nextEffectId = 1;
};

}  // namespace eng
