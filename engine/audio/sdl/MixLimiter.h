#pragma once

#include <cstddef>
#include <cstdint>

namespace eng {

// The last stage of the sound: every source (the music and each effect) is mixed at
// HEADROOM of its level, so that even the loudest moment (a colour-bomb combo over the
// music) rarely fills the mixer's range, and the sum is brought back up by 1 / HEADROOM
// here. What stays below KNEE of full scale comes out as it would have without the
// headroom; louder peaks bend smoothly towards full scale and never reach it, so no sample
// clips.
class MixLimiter {
public:
    static constexpr float HEADROOM = 0.25f;
    static constexpr float KNEE = 0.7f;

    // One mixed sample (full scale 1) to the sample played (at most 1 in size).
    static float shape(float mixed);
    // In place, on 16-bit samples as SDL_mixer hands them over after mixing.
    static void apply(int16_t* samples, size_t count);
};

}  // namespace eng
