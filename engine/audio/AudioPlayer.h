#pragma once

#include <memory>
#include <string>

namespace eng {

// Background music and sound effects. Music loops or plays once; pausing and resuming
// continues where it paused. Effects return an id (0 when nothing plays). An empty or
// missing file name plays silence (the missing one logs its path once).
//
// Backends: SDL_mixer on a machine with a sound device, and the silent backend otherwise
// (no device, or SDL_AUDIODRIVER=dummy). The silent backend records what it was asked to
// play, which is how tests check the game's sound logic.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    static AudioPlayer* getInstance();
    // Installs a backend (the platform does this once); null restores the silent one.
    static void setInstance(std::unique_ptr<AudioPlayer> player);

    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual unsigned int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                    float gain = 1.0f) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& path) = 0;
};

}  // namespace eng
