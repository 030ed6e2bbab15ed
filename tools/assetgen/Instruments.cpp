/*
 * Makes instrument voices by mixing sine, triangle, saw and noise layers, each with an envelope
 * over time, and filtering some of the results. Each call returns a new buffer, which may run
 * longer than the note asked for.
 */
#include "tools/assetgen/Instruments.h"

#include <algorithm>
#include <cmath>

// Equal temperament: note 69 is 440 Hz and twelve more doubles it, so note 60 gives about 261.6.
double Instruments::midi(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

Synth::Buffer Instruments::bell(double freq, double halfLife, double gain) {
    // After eight half-lives the level is down to about 1/256 of its peak, so the cut at the end
    // is hardly heard.
    double seconds = halfLife * 8;
    Synth::Buffer out = Synth::tone(Synth::Wave::SINE, seconds, Synth::constant(freq), Synth::pluck(0.002, halfLife, gain));
    Synth::mix(out, Synth::tone(Synth::Wave::SINE, seconds, Synth::constant(freq * 2.01), Synth::pluck(0.001, halfLife * 0.5, gain * 0.35)), 0);
    Synth::mix(out, Synth::tone(Synth::Wave::SINE, seconds, Synth::constant(freq * 3.0), Synth::pluck(0.001, halfLife * 0.3, gain * 0.15)), 0);
    return out;
}

Synth::Buffer Instruments::marimba(double freq, double seconds) {
    // A short note still gets 1.2 seconds to ring out.
    double length = std::max(seconds, 1.2);
    Synth::Buffer out = Synth::tone(Synth::Wave::SINE, length, Synth::constant(freq), Synth::pluck(0.004, 0.16));
    Synth::mix(out, Synth::tone(Synth::Wave::SINE, length, Synth::constant(freq * 4.0), Synth::pluck(0.002, 0.03, 0.25)), 0);
    Synth::mix(out, Synth::tone(Synth::Wave::TRIANGLE, length, Synth::constant(freq * 2.0), Synth::pluck(0.004, 0.08, 0.15)), 0);
    return out;
}

Synth::Buffer Instruments::bass(double freq, double seconds) {
    Synth::Buffer out = Synth::tone(Synth::Wave::TRIANGLE, seconds + 0.15, Synth::constant(freq), [seconds](double t) {
        // Six milliseconds of linear rise, then halving every 0.35 s. Past the note's length, a
        // linear fade over the extra 0.15 s brings it to zero.
        double body = t < 0.006 ? t / 0.006 : std::exp2(-(t - 0.006) / 0.35);
        return t > seconds ? body * std::max(0.0, 1 - (t - seconds) / 0.15) : body;
    });
    Synth::lowPass(out, 700);
    return out;
}

Synth::Buffer Instruments::pad(const int* notes, int count, double seconds) {
    Synth::Buffer out = Synth::silence(seconds);
    for (int i = 0; i < count; ++i) {
        double f = midi(notes[i]);
        Synth::Curve level = Synth::swell(0.35, 0.45, seconds, 0.3);
        // Detuned 0.3 percent up and down: at 440 Hz the two layers lie about 2.6 Hz apart and
        // beat slowly.
        Synth::mix(out, Synth::tone(Synth::Wave::SAW, seconds, Synth::constant(f * 1.003), level), 0);
        Synth::mix(out, Synth::tone(Synth::Wave::SINE, seconds, Synth::constant(f * 0.997), level), 0);
    }
    Synth::lowPass(out, 1400);
    return out;
}

Synth::Buffer Instruments::kick() {
    return Synth::tone(Synth::Wave::SINE, 0.25, Synth::glide(150, 48, 0.12), Synth::pluck(0.002, 0.05));
}

Synth::Buffer Instruments::snare() {
    Synth::Buffer out = Synth::noise(0.2, Synth::pluck(0.002, 0.04, 0.7), 31);
    // The noise is filtered before the tone is mixed in, or the high pass would weaken its 260 to
    // 180 Hz.
    Synth::highPass(out, 900);
    Synth::lowPass(out, 5000);
    Synth::mix(out, Synth::tone(Synth::Wave::SINE, 0.15, Synth::glide(260, 180, 0.1), Synth::pluck(0.002, 0.03, 0.5)), 0);
    return out;
}

Synth::Buffer Instruments::hat(unsigned seed) {
    Synth::Buffer out = Synth::noise(0.06, Synth::pluck(0.001, 0.012, 0.5), seed);
    Synth::highPass(out, 6000);
    return out;
}
