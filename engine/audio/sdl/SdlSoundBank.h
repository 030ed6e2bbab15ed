#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct Mix_Chunk;

namespace eng {

// The sound files of the SDL_mixer backend: finds them through the FileReader (a missing
// or undecodable file logs its path once, then stays quiet), keeps decoded effects, and
// makes pitched copies of 16-bit effects by linear resampling.
class SdlSoundBank {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    // `format` and `channels` are the opened device's.
    SdlSoundBank(uint16_t format, int channels) : _format(format), _channels(channels) {}
    ~SdlSoundBank();
    SdlSoundBank(const SdlSoundBank&) = delete;
    SdlSoundBank& operator=(const SdlSoundBank&) = delete;

    // The full path, or "" when the file is missing (logged once per path).
    std::string resolve(const std::string& path);
    // Logs once per path that the file could not be decoded.
    void reportUndecodable(const std::string& path, const char* reason);
    // The decoded effect (at the pitch, when it differs from 1), or null.
    Mix_Chunk* effect(const std::string& path, float pitch = 1);
    // Frees every effect; callers halt the channels first.
    void clear();

    // Interleaved 16-bit frames read `pitch` frames apart with linear interpolation: the
    // result is 1 / pitch as long and sounds pitch times as high. Empty below two frames.
    static std::vector<int16_t> resample(const std::vector<int16_t>& samples, int channels, float pitch);

private:
    Mix_Chunk* load(const std::string& path);
    Mix_Chunk* pitched(const std::string& path, Mix_Chunk* chunk, float pitch);

    uint16_t _format;
    int _channels;
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::pair<std::string, int>, Mix_Chunk*> _pitched;
    std::set<std::string> _reported;
};

}  // namespace eng
