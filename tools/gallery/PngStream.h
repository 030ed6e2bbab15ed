#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Image.h"

// A PNG file put together chunk by chunk: the signature first, the end chunk on saving.
class PngStream {
public:
    PngStream();

    // The header: 8 bits a sample; colourType 2 is RGB, 3 indexed colour.
    void header(int width, int height, int colourType);
    void chunk(const char* type, const std::string& data);
    // False (and one line on standard error naming the file) when it cannot be written.
    bool save(const std::string& path) const;

    static void put32(std::string& out, std::uint32_t value);
    static void put16(std::string& out, int value);
    static std::string deflate(const std::string& raw);

    // The picture as an RGB PNG (its alpha dropped: shots are opaque).
    static bool writeRgb(const eng::Image& picture, const std::string& path);

private:
    std::string _bytes;
};
