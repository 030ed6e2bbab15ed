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
    // White to cream, for dark backgrounds; pink to raspberry, for the light cards.
    static constexpr const char* SUGAR_FONT = "fonts/letters_sugar.glyphs";
    static constexpr const char* BERRY_FONT = "fonts/letters_berry.glyphs";

    static void generate(AssetSet& assets);
    // The characters each atlas holds, space first.
    static std::u32string characters();
};
