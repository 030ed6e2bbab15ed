/*
 * Builds each sound effect as a buffer of samples by layering tones, filtered noise and bells.
 * Every finished buffer passes through addSound, which sets its level, fades its ends, encodes it
 * and stores it under the path made from its key. The combo words also need a spoken voice, the
 * one step here that reports failure, and a failure stops the run.
 */
#include "tools/assetgen/SoundArt.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Instruments.h"
#include "tools/assetgen/SpeechVoice.h"
#include "tools/assetgen/Synth.h"
#include "tools/assetgen/VorbisEncoder.h"

namespace {

using Buffer = Synth::Buffer;
using Wave = Synth::Wave;

constexpr double kPeak = 0.75;
// MIDI note numbers, one per semitone, so adding 12 raises a note by an octave.
constexpr int C6 = 84, E6 = 88, G6 = 91, A6 = 93, C7 = 96;

Buffer tapButton() {
    Buffer b = Synth::tone(Wave::SINE, 0.1, Synth::glide(1100, 700, 0.06), Synth::pluck(0.003, 0.018));
    // Both ends of this glide are double those of the first, which puts it an octave above
    // throughout.
    Synth::mix(b, Synth::tone(Wave::SINE, 0.1, Synth::glide(2200, 1400, 0.06), Synth::pluck(0.002, 0.01, 0.3)), 0);
    return b;
}

Buffer swapElement() {
    Buffer b = Synth::noise(0.22, Synth::swell(0.06, 0.14, 0.22, 0.6), 5);
    // The noise is filtered before the tone is mixed in, so that the tone keeps its full sound.
    Synth::highPass(b, 700);
    Synth::lowPass(b, 3200);
    Synth::mix(b, Synth::tone(Wave::SINE, 0.22, Synth::glide(340, 760, 0.2), Synth::swell(0.03, 0.12, 0.22, 0.5)), 0);
    return b;
}

Buffer candyFall() {
    Buffer b = Synth::tone(Wave::SINE, 0.14, Synth::glide(430, 210, 0.08), Synth::pluck(0.002, 0.025));
    Synth::mix(b, Synth::tone(Wave::TRIANGLE, 0.1, Synth::glide(860, 420, 0.06), Synth::pluck(0.001, 0.012, 0.25)), 0);
    return b;
}

Buffer chord(std::initializer_list<int> notes, double spacing, double halfLife) {
    Buffer b;
    double at = 0;
    for (int n : notes) {
        Synth::mix(b, Instruments::bell(Instruments::midi(n), halfLife), at);
        at += spacing;
    }
    return b;
}

Buffer lineZap() {
    Buffer b = Synth::tone(Wave::SQUARE, 0.45, Synth::glide(1400, 220, 0.35), Synth::pluck(0.005, 0.09));
    Synth::lowPass(b, 2600);
    Buffer hiss = Synth::noise(0.3, Synth::pluck(0.002, 0.05, 0.5), 9);
    Synth::lowPass(hiss, 1800);
    Synth::mix(b, hiss, 0);
    return b;
}

Buffer areaBoom() {
    Buffer b = Synth::tone(Wave::SINE, 0.8, Synth::glide(140, 40, 0.5), Synth::pluck(0.005, 0.14));
    Buffer rumble = Synth::noise(0.7, Synth::pluck(0.003, 0.09, 0.8), 13);
    Synth::lowPass(rumble, 900);
    Synth::mix(b, rumble, 0);
    // Two high bells enter just after the start, at a quarter of their level, to give the low boom
    // a bright edge.
    Synth::mix(b, chord({A6, C7}, 0.04, 0.06), 0.06, 0.25);
    return b;
}

Buffer shimmer() {
    Buffer b = chord({72, 76, 79, C6, E6, G6, C7}, 0.05, 0.12);
    Buffer air = Synth::noise(1.0, Synth::swell(0.2, 0.6, 1.0, 0.25), 17);
    Synth::highPass(air, 4500);
    Synth::mix(b, air, 0);
    return b;
}

Buffer chirp() {
    Buffer b = Synth::tone(Wave::SINE, 0.3, Synth::glide(1200, 2400, 0.08), Synth::pluck(0.002, 0.06));
    Synth::mix(b, Instruments::bell(Instruments::midi(G6), 0.08, 0.7), 0.05);
    return b;
}

Buffer addStep() {
    Buffer b = chord({C6, E6, G6}, 0.1, 0.07);
    // The three rising notes start at 0, 0.1 and 0.2, so the closing pair falls on the next beat
    // at 0.3.
    Synth::mix(b, chord({C7, G6 + 12}, 0.0, 0.16), 0.3, 0.8);
    return b;
}

Buffer skillMax() {
    Buffer b = Synth::tone(Wave::SINE, 0.4, Synth::glide(400, 1600, 0.35), Synth::swell(0.05, 0.1, 0.4, 0.6));
    for (int n : {C6, E6, G6})
        Synth::mix(b, Synth::tone(Wave::SINE, 0.7, Synth::constant(Instruments::midi(n)), [](double t) {
                       // Rises in a straight line for 0.02 s, then halves every 0.25 s. The sine
                       // factor makes the level waver between 0.6 and 1, about six times a second.
                       return (t < 0.02 ? t / 0.02 : std::exp2(-t / 0.25)) * (0.8 + 0.2 * std::sin(t * 40));
                   }), 0.35, 0.5);
    return b;
}

Buffer star() {
    Buffer b = Instruments::bell(Instruments::midi(A6), 0.12);
    Synth::mix(b, Instruments::bell(Instruments::midi(E6 + 12), 0.08, 0.5), 0.08);
    return b;
}

// A word spoken over a jingle whose length grows with the word's rank.
bool comboWord(const std::string& text, int rank, Buffer& out) {
    Buffer voice;
    if (!SpeechVoice::speak(text, voice)) return false;
    // Six notes allow a rank of at most 5, since the loop below plays rank + 1 of them; ranks 1 to
    // 4 are passed, giving two to five bells.
    const int steps[] = {72, 76, 79, 84, 88, 91};
    Buffer jingle;
    for (int i = 0; i <= rank; ++i) Synth::mix(jingle, Instruments::bell(Instruments::midi(steps[i]), 0.08), i * 0.07);
    out = jingle;
    // Levelling the voice first makes the 1.6 below a fixed balance against the jingle, however
    // loud the speech came out.
    Synth::normalise(voice, 1.0);
    Synth::mix(out, voice, 0.04, 1.6);
    return true;
}

// The whole sound is scaled here at the end, so the gains used in the recipes above matter only
// relative to each other within one sound.
void addSound(AssetSet& assets, const std::string& key, Buffer b, double peak = kPeak) {
    Synth::normalise(b, peak);
    Synth::fadeEnds(b, 0.002, 0.02);
    assets.add(SoundArt::path(key), VorbisEncoder::encode(b, Synth::kRate, SoundArt::kQuality));
}

}  // namespace

std::string SoundArt::path(const std::string& key) {
    std::string name = key;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF. The key "Good" becomes "sound/good.ogg".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "sound/" + name + ".ogg";
}

bool SoundArt::generate(AssetSet& assets) {
    addSound(assets, "tap_button", tapButton());
    addSound(assets, "swap_element", swapElement());
    addSound(assets, "candy_fall", candyFall(), 0.45);
    addSound(assets, "match_3", chord({C6, E6, G6}, 0.03, 0.08));
    addSound(assets, "match_x_explosion", lineZap());
    addSound(assets, "match_t_explosion", areaBoom());
    addSound(assets, "effect_5", shimmer());
    addSound(assets, "step_left_effect", chirp());
    addSound(assets, "add_step", addStep());
    addSound(assets, "skill_max", skillMax());
    addSound(assets, "star", star());
    const char* words[] = {"Good", "Great", "Perfect", "Unbelievable"};
    for (int rank = 0; rank < 4; ++rank) {
        Buffer b;
        // The exclamation mark goes only to the voice, not into the key. On failure the sounds
        // added so far stay in the set, so the caller must heed the result.
        if (!comboWord(std::string(words[rank]) + "!", rank + 1, b)) return false;
        addSound(assets, words[rank], b, 0.85);
    }
    return true;
}
