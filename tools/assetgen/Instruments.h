#pragma once

#include "tools/assetgen/Synth.h"

// The sound palette's voices, each one note long: a glassy bell and a soft marimba for
// melodies, a round bass, a warm pad for chords, and a light drum kit. Built on Synth,
// shared by the effects and the two music loops.
class Instruments {
public:
    static double midi(int note);  // frequency in Hz of a MIDI note number

    static Synth::Buffer bell(double freq, double halfLife, double gain = 1.0);
    static Synth::Buffer marimba(double freq, double seconds);
    static Synth::Buffer bass(double freq, double seconds);
    static Synth::Buffer pad(const int* notes, int count, double seconds);
    static Synth::Buffer kick();
    static Synth::Buffer snare();
    static Synth::Buffer hat(unsigned seed);
};
