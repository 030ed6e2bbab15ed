#pragma once

#include <string>

#include "tools/assetgen/StrokeFont.h"

class AssetSet;

// The game's letters for text set at run time: every character the stroke font draws,
// in one picture per style, with a metrics file beside it that the engine's labels read
// (docs/rendering.md, "Glyph atlases"). The font has capitals only, so the files say
// that lower case is shown in capitals.
class GlyphAtlasArt {
public:
    struct Font {
        const char* name;  // "fonts/<name>.png" and "fonts/<name>.glyphs"
        StrokeFont::Style style;
    };
    static constexpr double CAP_HEIGHT = 40;  // pixels
    // Capitals are this share of the font size, as in the system font.
    static constexpr double CAPITALS_PER_SIZE = 0.72;
    // White to cream, for dark backgrounds; pink to raspberry, for the light cards; gold,
    // for the lessons' titles.
    static constexpr const char* SUGAR_FONT = "fonts/letters_sugar.glyphs";
    static constexpr const char* BERRY_FONT = "fonts/letters_berry.glyphs";
    static constexpr const char* HONEY_FONT = "fonts/letters_honey.glyphs";

    static void generate(AssetSet& assets);
    // The characters each atlas holds, space first.
    static std::u32string characters();
};
