#pragma once

// The game's letters for text set at run time (glyph fonts drawn by tools/assetgen): white
// to cream for dark backgrounds, pink to raspberry for the light cards, gold for the lessons'
// titles. Capitals only; the labels show lower case as capitals.
struct GameFonts {
    static constexpr const char* SUGAR = "fonts/letters_sugar.glyphs";
    static constexpr const char* BERRY = "fonts/letters_berry.glyphs";
    static constexpr const char* HONEY = "fonts/letters_honey.glyphs";
};
