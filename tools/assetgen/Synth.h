#pragma once

#include <functional>
#include <vector>

// The small synthesiser behind every sound: mono buffers at one rate, a few oscillators
// with pitch glides, envelopes, a one-pole filter pair and mixing. Everything is computed
// in double precision from its arguments alone (noise comes from a seeded generator), so
// a sound is the same on every run.
class Synth {
public:
    static constexpr int kRate = 22050;
    using Buffer = std::vector<float>;
    // Frequency in Hz at time t (seconds from the sound's start) and level at time t.
    using Curve = std::function<double(double)>;

    enum class Wave { SINE, TRIANGLE, SQUARE, SAW };

    static Buffer silence(double seconds);
    static size_t frames(double seconds) { return static_cast<size_t>(seconds * kRate + 0.5); }

    // An oscillator following `pitch`, shaped by `level`. Square and saw are softened
    // (their harmonics roll off) so that nothing sounds harsh.
    static Buffer tone(Wave wave, double seconds, const Curve& pitch, const Curve& level);
    static Buffer noise(double seconds, const Curve& level, unsigned seed);

    // Common shapes: a glide from a to b (exponential in pitch) and envelopes.
    static Curve glide(double from, double to, double seconds);
    static Curve constant(double value);
    // Rises over `attack`, then falls exponentially with the given half-life.
    static Curve pluck(double attack, double halfLife, double peak = 1.0);
    // Attack, hold at `peak`, release to 0 at `seconds`.
    static Curve swell(double attack, double release, double seconds, double peak = 1.0);

    static void lowPass(Buffer& b, double cutoffHz);
    static void highPass(Buffer& b, double cutoffHz);
    // Adds `src` times `gain` into `dst` at `offset` seconds, growing `dst` if needed.
    static void mix(Buffer& dst, const Buffer& src, double offset, double gain = 1.0);
    // As mix, but what runs past the end of `dst` wraps to its start: for seamless loops.
    static void mixLooped(Buffer& dst, const Buffer& src, double offset, double gain = 1.0);
    // Scales so the loudest sample is `peak`, and fades the ends by `fade` seconds.
    static void normalise(Buffer& b, double peak);
    static void fadeEnds(Buffer& b, double fadeIn, double fadeOut);
};
