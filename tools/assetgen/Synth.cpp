/*
 * Builds sounds sample by sample: oscillator and noise voices take their level from a curve, the
 * filters and fades rework a buffer in place, and mixing adds one buffer into another. Sums are
 * not clipped, so normalising belongs after the last mix.
 */
#include "tools/assetgen/Synth.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/Rng.h"

namespace {

// One period of each wave at phase p in [0, 1). Square and saw are built from a few
// harmonics with falling weights: round, never buzzy.
double waveAt(Synth::Wave wave, double p) {
    const double a = 2 * M_PI * p;
    switch (wave) {
        case Synth::Wave::SINE: return std::sin(a);
        // Starts at its trough: -1 at p = 0, 0 at 0.25, 1 at 0.5.
        case Synth::Wave::TRIANGLE: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Synth::Wave::SQUARE: return (std::sin(a) + std::sin(3 * a) / 3 + std::sin(5 * a) / 6) * 0.85;
        case Synth::Wave::SAW: return (std::sin(a) + std::sin(2 * a) / 2.5 + std::sin(3 * a) / 4.5) * 0.7;
    }
    return 0;
}

}  // namespace

Synth::Buffer Synth::silence(double seconds) { return Buffer(frames(seconds), 0.0f); }

Synth::Buffer Synth::tone(Wave wave, double seconds, const Curve& pitch, const Curve& level) {
    Buffer out(frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        out[i] = static_cast<float>(waveAt(wave, phase) * level(t));
        // Phase is accumulated because the pitch may change: computing it as pitch times t would
        // make it jump during a glide. 441 Hz adds 0.02 per sample, a period of 50 samples.
        phase += pitch(t) / kRate;
        phase -= std::floor(phase);
    }
    fadeEnds(out, 0, 0.005);  // a voice cut off mid-swing would click
    return out;
}

Synth::Buffer Synth::noise(double seconds, const Curve& level, unsigned seed) {
    Buffer out(frames(seconds));
    Rng rng(seed);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>((rng.unit() * 2 - 1) * level(static_cast<double>(i) / kRate));
    fadeEnds(out, 0, 0.005);
    return out;
}

// Equal times give equal ratios: 200 to 800 passes 400 halfway. Both ends must be above 0; after
// `seconds` the pitch stays at `to`.
Synth::Curve Synth::glide(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

Synth::Curve Synth::constant(double value) {
    return [=](double) { return value; };
}

// An attack of 0 starts at the peak, as the division is then never reached.
Synth::Curve Synth::pluck(double attack, double halfLife, double peak) {
    return [=](double t) {
        if (t < attack) return peak * t / attack;
        return peak * std::exp2(-(t - attack) / halfLife);
    };
}

// Attack and release must fit into `seconds` together, or the level jumps where one takes over
// from the other.
Synth::Curve Synth::swell(double attack, double release, double seconds, double peak) {
    return [=](double t) {
        if (t < attack) return peak * t / attack;
        if (t > seconds - release) return peak * std::max(0.0, (seconds - t) / release);
        return peak;
    };
}

void Synth::lowPass(Buffer& b, double cutoffHz) {
    double k = 1 - std::exp(-2 * M_PI * cutoffHz / kRate), y = 0;
    for (float& s : b) {
        y += k * (s - y);
        s = static_cast<float>(y);
    }
}

// Subtracts what a low pass with the same cutoff would keep; `low` must be updated before the
// sample is overwritten.
void Synth::highPass(Buffer& b, double cutoffHz) {
    double k = 1 - std::exp(-2 * M_PI * cutoffHz / kRate), low = 0;
    for (float& s : b) {
        low += k * (s - low);
        s = static_cast<float>(s - low);
    }
}

// `offset` must not be negative, and `src` must be another buffer than `dst`, which may be resized
// here.
void Synth::mix(Buffer& dst, const Buffer& src, double offset, double gain) {
    size_t start = frames(offset);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += static_cast<float>(src[i] * gain);
}

void Synth::mixLooped(Buffer& dst, const Buffer& src, double offset, double gain) {
    if (dst.empty()) return;
    size_t start = frames(offset);
    // The modulo lets a source longer than the loop wrap more than once.
    for (size_t i = 0; i < src.size(); ++i) dst[(start + i) % dst.size()] += static_cast<float>(src[i] * gain);
}

void Synth::normalise(Buffer& b, double peak) {
    float loudest = 0;
    for (float s : b) loudest = std::max(loudest, std::fabs(s));
    // Silence stays as it is, which avoids a division by zero.
    if (loudest <= 0) return;
    const double scale = peak / loudest;
    for (float& s : b) s = static_cast<float>(s * scale);
}

void Synth::fadeEnds(Buffer& b, double fadeIn, double fadeOut) {
    // Fades are cut to the buffer's length, so very short sounds work; a fade of 0 changes
    // nothing.
    size_t in = std::min(frames(fadeIn), b.size()), out = std::min(frames(fadeOut), b.size());
    for (size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(static_cast<double>(i) / in);
    for (size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / out);
}
