/*
 * Keeps the current player in a single owning slot that is filled on first use.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/SilentAudioPlayer.h"

namespace eng {

namespace {
std::unique_ptr<AudioPlayer>& instance() {
    static std::unique_ptr<AudioPlayer> player;
    return player;
}
}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    if (!instance()) instance() = std::make_unique<SilentAudioPlayer>();
    return instance().get();
}

// Replacing the player destroys the previous one, so a pointer kept from getInstance() must not be
// used afterwards.
void AudioPlayer::setInstance(std::unique_ptr<AudioPlayer> player) {
    instance() = player ? std::move(player) : std::make_unique<SilentAudioPlayer>();
}

}  // namespace eng
