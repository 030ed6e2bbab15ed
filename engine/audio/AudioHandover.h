#pragma once

namespace eng {

class AudioPlayer;
class SilentAudioPlayer;

// Moves what the game asked to hear while no device was open onto a device opened later
// (a browser opens its sound only after the player's first touch): both volumes, and the
// music that was playing or paused, from where a fresh start begins. Effects asked for
// before are moments gone and are not played late.
class AudioHandover {
public:
    static void replay(const SilentAudioPlayer& waited, AudioPlayer& device);
};

}  // namespace eng
