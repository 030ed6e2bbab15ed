// The loudest moment of the game's sound, recorded and checked for clipping: the level's
// music with a colour-bomb combo's effects started together (the bomb, both explosions, a
// match, the fall and the loudest combo word) at several places in the music, mixed by
// the real SDL_mixer backend into SDL's disk audio driver, and the share of the recorded
// samples at full scale counted.
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE mix_bench RES_FOLDER
#include <SDL2/SDL.h>

#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/sdl/SdlAudioPlayer.h"

namespace {

const char* const kMusic = "sound/fight_bgm.ogg";
const char* const kCombo[] = {"sound/effect_5.ogg",  "sound/match_x_explosion.ogg", "sound/match_t_explosion.ogg",
                              "sound/match_3.ogg",   "sound/candy_fall.ogg",        "sound/unbelievable.ogg"};
constexpr int kMoments = 8;
constexpr Uint32 kMomentMs = 1700;

void playMoments(eng::AudioPlayer& player, const std::string& res) {
    player.playBackgroundMusic(res + kMusic, true);
    for (int moment = 0; moment < kMoments; ++moment) {
        SDL_Delay(kMomentMs / 3 + static_cast<Uint32>(moment) * 97);
        for (const char* effect : kCombo) player.playEffect(res + effect);
        SDL_Delay(kMomentMs);
    }
}

// 16-bit stereo samples at full scale, of all recorded.
int report(const char* file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t count = bytes.size() / 2;
    size_t full = 0;
    int peak = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto low = static_cast<uint8_t>(bytes[2 * i]);
        const auto high = static_cast<uint8_t>(bytes[2 * i + 1]);
        const int sample = static_cast<int16_t>(low | (high << 8));
        full += sample >= 32767 || sample <= -32768;
        peak = std::max(peak, std::abs(sample));
    }
    if (count == 0) {
        std::fprintf(stderr, "mix_bench: nothing recorded in %s\n", file);
        return 1;
    }
    std::printf("mix_bench: %zu samples, %zu at full scale (%.4f %%), peak %d of 32767\n", count, full,
                100.0 * static_cast<double>(full) / static_cast<double>(count), peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* file = std::getenv("SDL_DISKAUDIOFILE");
    if (argc != 2 || !file) {
        std::fprintf(stderr, "usage: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=FILE mix_bench RES_FOLDER\n");
        return 2;
    }
    {
        std::unique_ptr<eng::AudioPlayer> player = eng::SdlAudioPlayer::open();
        if (!player) return 1;
        playMoments(*player, std::string(argv[1]) + "/");
    }
    return report(file);
}
