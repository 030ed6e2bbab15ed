#pragma once

class AssetSet;

// The two music loops: "sound/main_bgm.ogg" for the level map (96 beats a minute, C major,
// marimba over a warm pad, 40 s) and "sound/fight_bgm.ogg" for a level (124 a minute,
// D major, bells with a light drum kit, about 46 s). Melodies are composed from the
// chords by a seeded walk; every note that rings past the end wraps round to the start,
// so each loop joins itself without a click.
class MusicArt {
public:
    static constexpr float kQuality = 0.0f;
    static void generate(AssetSet& assets);
};
