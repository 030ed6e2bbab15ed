/*
 * Composes two looping tunes from chord lists and encodes them as Ogg Vorbis. render lays
 * accompaniment, melody and, if wanted, drums bar by bar into one buffer as long as the tune, then
 * sets the level. Only the melody draws random numbers, so drums or lead sound can change without
 * altering its notes.
 */
#include "tools/assetgen/MusicArt.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/SoundArt.h"
#include "tools/assetgen/VorbisEncoder.h"

namespace {

using Buffer = Synth::Buffer;

// Notes are MIDI numbers. The melody compares the tones by name only, whatever their octave.
struct Chord {
    int root;      // MIDI note of the bass
    int tones[3];  // the chord in the pad's register
};

// The bars should come in groups of four, because the melody closes a phrase on each fourth bar.
// The scale needs at least five notes for the melody's clamp to have a valid range.
struct Tune {
    double bpm;
    std::vector<Chord> bars;  // one chord per bar of four beats
    std::vector<int> scale;   // melody notes to choose from, low to high
    bool lead_is_bell;
    bool drums;
    uint64_t seed;
};

double beatSeconds(const Tune& tune) { return 60.0 / tune.bpm; }

// Eighth-note onsets of one bar: a handful of shapes that sing well.
const std::vector<std::vector<int>> kRhythms = {
    {0, 2, 3, 4, 6}, {0, 1, 2, 4, 6}, {0, 3, 4, 6, 7}, {0, 2, 4, 5, 6}, {0, 4, 6}, {0, 2, 3, 5, 6, 7},
};

// Returns the place in the scale, not the note, of the closest chord tone in any octave. On a tie
// the lower one wins: over a C chord, the D at index 3 of the map's scale goes to the C at 2, not
// the E at 4. Without a match the index stays.
int nearestChordTone(const Tune& tune, const Chord& chord, int index) {
    int best = index, bestDistance = 1000;
    for (int i = 0; i < static_cast<int>(tune.scale.size()); ++i) {
        for (int tone : chord.tones) {
            if ((tune.scale[i] - tone) % 12 != 0) continue;
            int d = std::abs(i - index);
            if (d < bestDistance) best = i, bestDistance = d;
        }
    }
    return best;
}

// `index` is carried from bar to bar, so the melody walks on instead of starting afresh with each
// chord.
void melodyBar(const Tune& tune, size_t bar, Rng& rng, int& index, Buffer& out) {
    const double beat = beatSeconds(tune), start = bar * 4 * beat;
    const Chord& chord = tune.bars[bar];
    bool phraseEnd = bar % 4 == 3;
    // A phrase end takes the calm {0, 4, 6} and draws no random number for it.
    const std::vector<int>& rhythm = phraseEnd ? kRhythms[4] : kRhythms[rng.next() % kRhythms.size()];
    for (size_t i = 0; i < rhythm.size(); ++i) {
        int step = static_cast<int>(rng.next() % 5) - 2;
        // A step of -2 to 2, kept two notes inside the scale: 2 to 7 of ten notes.
        index = std::clamp(index + step, 2, static_cast<int>(tune.scale.size()) - 3);
        // Beats one and three settle on the chord. This may leave the clamped range, as from 7 to
        // 8 over the map's G chord, but not the scale.
        if (rhythm[i] % 4 == 0) index = nearestChordTone(tune, chord, index);
        double freq = Instruments::midi(tune.scale[index]);
        // Each note lasts until the next onset and the last until the bar's end: {0, 4, 6} gives
        // 4, 2 and 2 eighths. Only the marimba uses the length.
        double length = (i + 1 < rhythm.size() ? rhythm[i + 1] - rhythm[i] : 8 - rhythm[i]) * beat / 2;
        Buffer note = tune.lead_is_bell ? Instruments::bell(freq, 0.16) : Instruments::marimba(freq, length);
        Synth::mixLooped(out, note, start + rhythm[i] * beat / 2, 0.34);
    }
}

void accompanimentBar(const Tune& tune, size_t bar, Buffer& out) {
    const double beat = beatSeconds(tune), start = bar * 4 * beat;
    const Chord& chord = tune.bars[bar];
    Synth::mixLooped(out, Instruments::pad(chord.tones, 3, 4 * beat), start, 0.22);
    for (int b = 0; b < 4; ++b) {
        // The fourth beat plays a fifth above the root, 43 after 36, to lead into the next bar.
        int note = chord.root + (b == 3 ? 7 : 0);
        Synth::mixLooped(out, Instruments::bass(Instruments::midi(note), beat * 0.8), start + b * beat, 0.45);
    }
}

void drumBar(const Tune& tune, size_t bar, Buffer& out) {
    const double beat = beatSeconds(tune), start = bar * 4 * beat;
    for (int b = 0; b < 4; ++b) {
        Synth::mixLooped(out, Instruments::kick(), start + b * beat, 0.42);
        if (b % 2 == 1) Synth::mixLooped(out, Instruments::snare(), start + b * beat, 0.22);
        // The hat falls between the beats and gets a different number for each beat of the tune.
        Synth::mixLooped(out, Instruments::hat(static_cast<unsigned>(bar * 4 + b)), start + (b + 0.5) * beat, 0.18);
    }
}

Buffer render(const Tune& tune) {
    Buffer out = Synth::silence(tune.bars.size() * 4 * beatSeconds(tune));
    Rng rng(tune.seed);
    int index = static_cast<int>(tune.scale.size()) / 2;
    for (size_t bar = 0; bar < tune.bars.size(); ++bar) {
        accompanimentBar(tune, bar, out);
        melodyBar(tune, bar, rng, index, out);
        if (tune.drums) drumBar(tune, bar, out);
    }
    // Comes after all mixing, because the level is only known once every layer and wrapped tail is
    // in.
    Synth::normalise(out, 0.8);
    return out;
}

std::vector<Chord> repeat(const std::vector<Chord>& phrase, int times) {
    std::vector<Chord> bars;
    for (int i = 0; i < times; ++i) bars.insert(bars.end(), phrase.begin(), phrase.end());
    return bars;
}

// Sixteen bars of 2.5 seconds. The scale leaves out F and B, so the melody settles on the other
// tones of the F and G chords.
Tune mapTune() {
    const Chord C{36, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {59, 62, 67}}, Em{40, {59, 64, 67}};
    std::vector<Chord> bars = repeat({C, Am, F, G}, 2);
    for (const Chord& c : repeat({F, G, Em, Am, F, G, C, C}, 1)) bars.push_back(c);
    return Tune{96, bars, {67, 69, 72, 74, 76, 79, 81, 84, 86, 88}, false, false, 11};
}

// Twelve, eight and four bars, 24 in all, each about 1.94 seconds long.
Tune levelTune() {
    const Chord D{38, {62, 66, 69}}, Bm{47, {59, 62, 66}}, G{43, {59, 62, 67}}, A{45, {61, 64, 69}}, Fsm{42, {61, 66, 69}};
    std::vector<Chord> bars = repeat({D, Bm, G, A}, 3);
    for (const Chord& c : repeat({G, A, Fsm, Bm, G, A, D, D}, 1)) bars.push_back(c);
    for (const Chord& c : repeat({D, Bm, G, A}, 1)) bars.push_back(c);
    return Tune{124, bars, {69, 71, 74, 76, 78, 81, 83, 86, 88, 90}, true, true, 23};
}

}  // namespace

void MusicArt::generate(AssetSet& assets) {
    assets.add(SoundArt::path("main_bgm"), VorbisEncoder::encode(render(mapTune()), Synth::kRate, kQuality));
    assets.add(SoundArt::path("fight_bgm"), VorbisEncoder::encode(render(levelTune()), Synth::kRate, kQuality));
}
