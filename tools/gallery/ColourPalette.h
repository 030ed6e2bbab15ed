#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Image.h"

// At most 255 colours chosen for a run of frames by median cut over their colours (5 bits
// a channel), numbered from 1: index 0 stays free for "as the frame before".
class ColourPalette {
public:
    static constexpr int SIZE = 256;

    explicit ColourPalette(const std::vector<eng::Image>& frames);

    // The index of the palette colour nearest to this pixel.
    std::uint8_t indexOf(const std::uint8_t* rgba) const { return _nearest[key(rgba)]; }
    // The PLTE chunk's data: SIZE colours of three bytes (index 0 black).
    std::string entries() const;

private:
    struct Colour {
        int key;
        unsigned count;
    };
    static int key(const std::uint8_t* rgba) { return (rgba[0] >> 3) << 10 | (rgba[1] >> 3) << 5 | (rgba[2] >> 3); }
    static int channel(int key, int which) { return (key >> (10 - 5 * which)) & 31; }
    void split(std::vector<Colour> colours, int boxes);
    void addMean(const std::vector<Colour>& colours);
    void fillNearest();

    std::vector<std::array<int, 3>> _colours;  // 0..255 a channel, from index 1
    std::vector<std::uint8_t> _nearest;
};
