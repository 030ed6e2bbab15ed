/*
 * Loads effects by path and keeps them, together with resampled copies for other pitches, until
 * clear(). A request first gets the original chunk and goes on to the pitch cache only when the
 * pitch differs enough and the device uses 16-bit samples in native byte order. Returned chunks
 * stay owned by the bank, so callers must not free them or use them after clear().
 */
#include "engine/audio/sdl/SdlSoundBank.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"

namespace eng {

namespace {
Mix_Chunk* makeChunk(const std::vector<int16_t>& samples, Uint8 volume) {
    size_t bytes = samples.size() * sizeof(int16_t);
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!buffer || !chunk) {
        // SDL_free accepts null, so whichever block was allocated is released.
        SDL_free(buffer);
        SDL_free(chunk);
        return nullptr;
    }
    std::memcpy(buffer, samples.data(), bytes);
    // Mix_FreeChunk frees both blocks with SDL_free when `allocated` is set.
    *chunk = Mix_Chunk{1, buffer, static_cast<Uint32>(bytes), volume};
    return chunk;
}
}  // namespace

std::vector<int16_t> SdlSoundBank::resample(const std::vector<int16_t>& samples, int channels, float pitch) {
    // Written as !(pitch > 0) so that NaN is rejected too.
    if (channels <= 0 || !(pitch > 0)) return {};
    auto width = static_cast<size_t>(channels);
    size_t inFrames = samples.size() / width;
    if (inFrames < 2) return {};
    // 1000 frames at pitch 2 become 500, at pitch 0.5 they become 2000.
    auto outFrames = static_cast<size_t>(static_cast<double>(inFrames) / pitch);
    std::vector<int16_t> out(outFrames * width);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        double at = static_cast<double>(frame) * pitch;
        // Stops one short of the last frame so that left + 1 exists. With 4 frames at pitch 0.5
        // the last position is 3.5: left is 2 and the weight is capped at 1, which repeats the
        // last frame.
        size_t left = std::min(static_cast<size_t>(at), inFrames - 2);
        double weight = std::min(at - static_cast<double>(left), 1.0);
        for (size_t c = 0; c < width; ++c) {
            double a = samples[left * width + c];
            double b = samples[(left + 1) * width + c];
            out[frame * width + c] = static_cast<int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

SdlSoundBank::~SdlSoundBank() { clear(); }

std::string SdlSoundBank::resolve(const std::string& path) {
    if (path.empty()) return "";
    FileReader* files = FileReader::getInstance();
    if (files->isFileExist(path)) return files->fullPathForFilename(path);
    // insert() reports true only for a new path, and both kinds of failure share the set, so one
    // path gives one line.
    if (_reported.insert(path).second) log("sound file '%s': missing, playing silence", path.c_str());
    return "";
}

void SdlSoundBank::reportUndecodable(const std::string& path, const char* reason) {
    if (_reported.insert(path).second) log("sound file '%s': cannot be decoded (%s)", path.c_str(), reason);
}

Mix_Chunk* SdlSoundBank::effect(const std::string& path, float pitch) {
    Mix_Chunk* chunk = load(path);
    if (!chunk || std::fabs(pitch - 1) < 0.005f || !(pitch > 0) || _format != AUDIO_S16SYS) return chunk;
    return pitched(path, chunk, std::clamp(pitch, kMinPitch, kMaxPitch));
}

Mix_Chunk* SdlSoundBank::load(const std::string& path) {
    auto found = _chunks.find(path);
    if (found != _chunks.end()) return found->second;
    std::string full = resolve(path);
    // Failures are not cached, so a file that appears later can still be loaded.
    if (full.empty()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
    if (!chunk) {
        reportUndecodable(path, Mix_GetError());
        return nullptr;
    }
    _chunks[path] = chunk;
    return chunk;
}

Mix_Chunk* SdlSoundBank::pitched(const std::string& path, Mix_Chunk* chunk, float pitch) {
    // Pitch 1.237 gets key 124 and is resampled at 1.24, so the cached copy does not depend on
    // which nearby pitch came first.
    auto key = std::make_pair(path, static_cast<int>(std::lround(pitch * 100)));
    auto found = _pitched.find(key);
    if (found != _pitched.end()) return found->second;
    const auto* samples = reinterpret_cast<const int16_t*>(chunk->abuf);
    // alen counts bytes, hence the division to get samples.
    std::vector<int16_t> source(samples, samples + chunk->alen / sizeof(int16_t));
    std::vector<int16_t> shifted = resample(source, _channels, static_cast<float>(key.second) / 100);
    Mix_Chunk* copy = shifted.empty() ? nullptr : makeChunk(shifted, chunk->volume);
    // An effect too short to resample, or a failed allocation, plays at its original pitch.
    if (!copy) return chunk;
    _pitched[key] = copy;
    return copy;
}

void SdlSoundBank::clear() {
    for (auto& [key, chunk] : _pitched) Mix_FreeChunk(chunk);
    for (auto& [path, chunk] : _chunks) Mix_FreeChunk(chunk);
    // Emptying the maps makes a second call, such as the one from the destructor, free nothing
    // twice.
    _pitched.clear();
    _chunks.clear();
}

}  // namespace eng
