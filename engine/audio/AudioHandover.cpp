/*
 * Reads the recorded state of the silent player and issues the matching calls on the device,
 * volumes first so the music starts at the right level.
 */
#include "engine/audio/AudioHandover.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/SilentAudioPlayer.h"

namespace eng {

void AudioHandover::replay(const SilentAudioPlayer& waited, AudioPlayer& device) {
    device.setBackgroundMusicVolume(waited.getMusicVolume());
    device.setEffectsVolume(waited.getEffectsVolume());
    const SilentAudioPlayer::MusicState state = waited.getMusicState();
    if (state == SilentAudioPlayer::MusicState::STOPPED || waited.getMusicPath().empty()) return;
    device.playBackgroundMusic(waited.getMusicPath(), waited.isMusicLooping());
    // Pausing acts on music that is playing, so it has to be started first.
    if (state == SilentAudioPlayer::MusicState::PAUSED) device.pauseBackgroundMusic();
}

}  // namespace eng
