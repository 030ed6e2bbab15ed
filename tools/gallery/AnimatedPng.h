#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

// Frames of one size as an animated PNG (APNG) that loops for ever: indexed colours from
// one palette for the whole run, and every frame after the first stores only the pixels
// that changed (the rest transparent, drawn over the frame before). A viewer that knows no
// animation shows the first frame.
class AnimatedPng {
public:
    // False (and one line on standard error) when the file cannot be written.
    static bool write(const std::vector<eng::Image>& frames, int frameMs, const std::string& path);

private:
    struct Box {
        int left = 0, top = 0, width = 1, height = 1;
    };
    static std::vector<std::uint8_t> changes(const std::vector<std::uint8_t>& before,
                                             const std::vector<std::uint8_t>& after);
    static Box boxOf(const std::vector<std::uint8_t>& pixels, int width, int height);
    static std::string rows(const std::vector<std::uint8_t>& pixels, int width, const Box& box);
    static std::string control(unsigned sequence, const Box& box, int frameMs, bool over);
};
