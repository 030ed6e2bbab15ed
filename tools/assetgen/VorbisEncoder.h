#pragma once

#include <string>
#include <vector>

// Encodes mono float samples (-1..1) as an Ogg Vorbis file in memory. The stream serial
// is fixed and no comment is written beyond the library's vendor string, so the same
// samples give the same bytes with the same libvorbis. Quality is libvorbis's VBR scale
// (-0.1 smallest .. 1.0 best).
class VorbisEncoder {
public:
    static std::string encode(const std::vector<float>& samples, int rate, float quality);
    // Decodes an Ogg Vorbis file from memory to mono samples; false if it cannot.
    static bool decode(const std::string& bytes, std::vector<float>& samples, int& rate);
};
