#pragma once

#include <string>

class AssetSet;

// The sound effects of every sound key but the two music ones, "sound/<key in lower
// case>.ogg" as data/sound_config.xml maps them: soft pops and glassy bells for the board,
// a zap for line clearers, a round boom for area bombs, a shimmer for the colour bomb,
// and the four combo words spoken by espeak-ng over a rising jingle. Each is normalised
// to one peak level (the landing tock quieter: many play at once).
class SoundArt {
public:
    static constexpr float kQuality = 0.3f;
    // False when a sound cannot be made (the voice needs espeak-ng).
    static bool generate(AssetSet& assets);
    static std::string path(const std::string& key);
};
