/*
 * Turns fixed hex triples into the base, light and dark tones that the painters use for a sweet's
 * body, lit side and rim. piece() picks a triple by id in a switch, and the named sweets return
 * one triple apiece. Each call builds a new value, so there is no shared state and no call order
 * to keep.
 */
#include "tools/assetgen/Palette.h"

namespace {

// The struct is filled by position, so the arguments must stay in the order of CandyColour's
// fields; swapping two there would swap the tones without any compile error.
CandyColour tones(unsigned base, unsigned light, unsigned dark) {
    return CandyColour{Rgb::hex(base), Rgb::hex(light), Rgb::hex(dark)};
}

}  // namespace

CandyColour Palette::piece(int id) {
    switch (id) {
        case 1: return tones(0xff3b54, 0xff9aa6, 0xa8102c);  // strawberry red
        case 2: return tones(0xffcf2e, 0xfff3a6, 0xc07f00);  // lemon yellow
        case 3: return tones(0xa44dff, 0xdcb2ff, 0x5a1aa8);  // grape purple
        case 4: return tones(0x2f8cff, 0x9fd0ff, 0x0d48a6);  // berry blue
        case 5: return tones(0x3bcb45, 0xaaf59c, 0x17792a);  // apple green
        case 6: return tones(0xff8a1c, 0xffc98a, 0xb04c06);  // orange
        case 7: return tones(0xff5cc6, 0xffb8ea, 0xa81a7c);  // bubblegum pink
        case 8: return tones(0x1fd4c4, 0xa6f7ef, 0x087c72);  // mint teal
        case 9: return tones(0x9b5a32, 0xdca273, 0x552a12);  // milk chocolate
        default: return cream();
    }
}

CandyColour Palette::cream() { return tones(0xffe6bf, 0xfffaf0, 0xc99a62); }
CandyColour Palette::gold() { return tones(0xffc21f, 0xfff1a8, 0xb77800); }
CandyColour Palette::chocolate() { return tones(0x6b3a1f, 0xa8683e, 0x3a1a08); }
CandyColour Palette::mint() { return tones(0x7df2d0, 0xd8fff3, 0x23a486); }
CandyColour Palette::berry() { return tones(0xe8337a, 0xff9cc4, 0x8f0f47); }
CandyColour Palette::sky() { return tones(0x8fd3ff, 0xe3f5ff, 0x3a87c8); }
