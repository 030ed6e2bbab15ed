#include "engine/audio/sdl/SdlAudioPlayer.h"

#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/sdl/MixLimiter.h"
#include "engine/audio/sdl/SdlSoundBank.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

// Volumes carry the limiter's headroom when it runs (MixLimiter).
float headroom = 1.0f;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * headroom * MIX_MAX_VOLUME));
}

void limit(void*, Uint8* stream, int bytes) {
    MixLimiter::apply(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

// The mix ends in the limiter where the device takes 16-bit samples; elsewhere the
// sources play at their full levels, as before.
void startLimiter(Uint16 format) {
    const bool sixteen = format == AUDIO_S16SYS;
    headroom = sixteen ? MixLimiter::HEADROOM : 1.0f;
    Mix_SetPostMix(sixteen ? limit : nullptr, nullptr);
    if (!sixteen) log("audio: the device does not take 16-bit samples; loud moments may clip");
}

// Pan -1 (left) .. 1 (right) to SDL_mixer's per-side levels; the centre keeps both at full.
void setPan(int channel, float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: pan 0.5 gives left 128 and right 255.
    auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1)));
    auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1)));
    Mix_SetPanning(channel, left, right);
}
}  // namespace

struct SdlAudioPlayer::State {
    explicit State(uint16_t format, int channels) : bank(format, channels) {}

    SdlSoundBank bank;
    Mix_Music* music = nullptr;
    float musicVolume = 1;
    float effectsVolume = 1;
    unsigned int nextEffectId = 1;
    // Not cleared when an effect ends; 0 marks a channel that has not played yet.
    std::array<unsigned int, kChannels> channelOwner{};
    // Kept apart from the effects volume so that a change of that volume can be multiplied in
    // again.
    std::array<float, kChannels> channelGain{};
};

namespace {

[[maybe_unused]] bool exists(const std::string& path) {
    // With an error_code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Whether opening a device can work at all. Probing ALSA on a machine without a card
// fills the terminal with the sound library's own complaints, so a machine with neither a
// card nor a sound server is told apart first. A driver chosen by name is always tried.
bool anySoundOutput() {
#ifdef __EMSCRIPTEN__
    return true;  // the page's own audio
#else
    if (std::getenv("SDL_AUDIODRIVER")) return true;
    if (exists("/dev/snd/controlC0") || exists("/dev/snd/pcmC0D0p")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The sockets of both sound servers are looked up below this directory, so without it there is
    // nothing left to probe.
    if (!runtime) return false;
    std::string dir = runtime;
    return exists(dir + "/pulse/native") || exists(dir + "/pipewire-0");
#endif
}

}  // namespace

std::unique_ptr<AudioPlayer> SdlAudioPlayer::open() {
    if (!anySoundOutput()) {
        log("audio: no sound device (no sound card and no sound server), sound is off");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s), sound is off", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        log("audio: no sound device (%s), sound is off", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    startLimiter(format);
    return std::unique_ptr<AudioPlayer>(new SdlAudioPlayer(std::make_unique<State>(format, channels)));
}

SdlAudioPlayer::SdlAudioPlayer(std::unique_ptr<State> state) : _state(std::move(state)) {}

SdlAudioPlayer::~SdlAudioPlayer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_SetPostMix(nullptr, nullptr);
    if (_state->music) Mix_FreeMusic(_state->music);
    _state->bank.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    // Whatever played is replaced, also by silence when the new file is absent.
    stopBackgroundMusic();
    std::string full = _state->bank.resolve(path);
    if (full.empty()) return;
    _state->music = Mix_LoadMUS(full.c_str());
    if (!_state->music) {
        _state->bank.reportUndecodable(path, Mix_GetError());
        return;
    }
    Mix_VolumeMusic(mixerVolume(_state->musicVolume));
    // For music, 1 plays once and -1 repeats without end; for a channel the count means extra
    // repeats, so playing once is 0 there.
    if (Mix_PlayMusic(_state->music, loop ? -1 : 1) != 0) log("sound file '%s': %s", path.c_str(), Mix_GetError());
}

void SdlAudioPlayer::stopBackgroundMusic() {
    // Halted before freeing, and the pointer is reset so that neither the next stop nor the
    // destructor frees it again.
    Mix_HaltMusic();
    if (_state->music) Mix_FreeMusic(_state->music);
    _state->music = nullptr;
}

void SdlAudioPlayer::pauseBackgroundMusic() {
    if (Mix_PlayingMusic()) Mix_PauseMusic();
}

void SdlAudioPlayer::resumeBackgroundMusic() {
    if (Mix_PausedMusic()) Mix_ResumeMusic();
}

// Mix_PlayingMusic also reports paused music as playing, so the pause has to be tested separately.
bool SdlAudioPlayer::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudioPlayer::setBackgroundMusicVolume(float volume) {
    _state->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(_state->musicVolume));
}

unsigned int SdlAudioPlayer::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Mix_Chunk* chunk = _state->bank.effect(path, pitch);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // With every channel busy SDL_mixer returns -1; the upper bound protects the indexing of the
    // two arrays.
    if (channel < 0 || channel >= kChannels) return 0;
    unsigned int id = _state->nextEffectId++;
    _state->channelOwner[static_cast<size_t>(channel)] = id;
    _state->channelGain[static_cast<size_t>(channel)] = std::max(gain, 0.0f);
    // A channel keeps its volume after an effect ends, so each start has to set it anew.
    applyChannelVolume(channel);
    setPan(channel, pan);
    return id;
}

void SdlAudioPlayer::applyChannelVolume(int channel) {
    // The product is clamped, not the gain: gain 2 at effects volume 0.5 plays at full level, and
    // at volume 1 no louder.
    Mix_Volume(channel, mixerVolume(_state->effectsVolume * _state->channelGain[static_cast<size_t>(channel)]));
}

void SdlAudioPlayer::stopEffect(unsigned int id) {
    // Unused channels have owner 0, so an id of 0 would match all of them.
    if (id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // A channel that was reused since belongs to a later effect.
        if (_state->channelOwner[static_cast<size_t>(channel)] == id) Mix_HaltChannel(channel);
    }
}

void SdlAudioPlayer::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlAudioPlayer::setEffectsVolume(float volume) {
    _state->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < kChannels; ++channel) applyChannelVolume(channel);
}

// The returned chunk can be dropped because the bank keeps it cached and owns it.
void SdlAudioPlayer::preloadEffect(const std::string& path) { _state->bank.effect(path); }

}  // namespace eng
