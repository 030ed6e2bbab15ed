/*
 * Draws lettering with StrokeFont, both as pictures stored in an AssetSet and as labels painted
 * into another drawing. generate() fills the set with the combo words and the digit atlases,
 * pairing each with its colours. label() makes a picture sized to its text; paintLabel() and
 * paintFittedLabel() build on it and copy the result, centred on a point, into the caller's cairo
 * context. The atlas tables and styles are constant and nothing is kept between calls, so the
 * order of calls is free.
 */
#include "tools/assetgen/WordArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"

const WordArt::Atlas WordArt::kStepDigits = {"GameLayer/num_step.png", 36, 48, "0123456789"};
const WordArt::Atlas WordArt::kScoreDigits = {"GameLayer/num_score.png", 24, 32, "0123456789"};
// The counts' atlases run from "." to "M" so a shortened count ("1.2K", "3M", "2B") finds
// its cells; the characters between that a count never uses are left blank.
static constexpr const char* kCountCells = ". 0123456789        B        K M";
const WordArt::Atlas WordArt::kSmallDigits = {"public/num_small.png", 20, 26, kCountCells};
const WordArt::Atlas WordArt::kBerryDigits = {"public/num_berry.png", 20, 26, kCountCells};
const WordArt::Atlas WordArt::kRatioDigits = {"public/num_ratio.png", 18, 24, "/0123456789"};

namespace {

StrokeFont::Style style(unsigned top, unsigned bottom, unsigned ink) {
    return StrokeFont::Style{Rgb::hex(top), Rgb::hex(bottom), Rgb{1, 1, 1}, Rgb::hex(ink)};
}

struct ComboWord {
    int number;
    const char* text;
    double height;
    StrokeFont::Style style;
};

void comboWord(AssetSet& assets, const ComboWord& word) {
    // Half the letter height is left free on all four sides, which gives the sparkles at the top
    // left and lower right room beside the letters. At height 72 the margin is 36 and the canvas
    // is 144 high.
    const double margin = word.height * 0.5;
    int width = static_cast<int>(std::ceil(StrokeFont::measure(word.text, word.height) + 2 * margin));
    int height = static_cast<int>(std::ceil(word.height * 2.0));
    Canvas canvas(width, height);
    StrokeFont::draw(canvas.cr(), word.text, margin, word.height * 0.5, word.height, word.style, 0.12);
    CandyPainter::sparkle(canvas.cr(), margin * 0.6, height * 0.3, word.height * 0.22, 0.95);
    CandyPainter::sparkle(canvas.cr(), width - margin * 0.7, height * 0.72, word.height * 0.28, 0.95);
    assets.add("GameLayer/combo_word_" + std::to_string(word.number) + ".png", canvas.png());
}

// The string's length sets the picture's width, blanks included, and a character's index sets its
// cell. The 32 count cells at 20 pixels make 640; "K" has index 29 and starts at x = 580, which is
// also its distance from ".".
void atlas(AssetSet& assets, const WordArt::Atlas& a, const StrokeFont::Style& style) {
    int count = static_cast<int>(std::strlen(a.characters));
    Canvas canvas(a.cellWidth * count, a.cellHeight);
    for (int i = 0; i < count; ++i)
        StrokeFont::drawCentred(canvas.cr(), a.characters[i], i * a.cellWidth, 0, a.cellWidth, a.cellHeight, style);
    assets.add(a.path, canvas.png());
}

}  // namespace

StrokeFont::Style WordArt::sugar() { return style(0xffffff, 0xffe9b0, 0x4a1f3d); }
StrokeFont::Style WordArt::honey() { return style(0xfff3a0, 0xffa51f, 0x6a2a08); }
StrokeFont::Style WordArt::berry() { return style(0xff9ccc, 0xe8337a, 0x5a0a44); }

std::unique_ptr<Canvas> WordArt::label(const std::string& text, double height, const StrokeFont::Style& style) {
    // The margin grows with the letters: height 100 gets 16 on each side, so the picture is 132
    // high.
    const double margin = height * 0.16;
    int width = static_cast<int>(std::ceil(StrokeFont::measure(text, height) + 2 * margin));
    auto canvas = std::make_unique<Canvas>(width, static_cast<int>(std::ceil(height + 2 * margin)));
    StrokeFont::draw(canvas->cr(), text, margin, margin, height, style);
    return canvas;
}

void WordArt::paintLabel(cairo_t* cr, const std::string& text, double height, const StrokeFont::Style& style,
                         double cx, double cy) {
    auto word = label(text, height, style);
    // Dividing by 2.0 keeps the half pixel of an odd size: a picture 101 wide centred on 200
    // starts at 149.5. The picture stays set as the context's source after the call.
    cairo_set_source_surface(cr, word->surface(), cx - word->width() / 2.0, cy - word->height() / 2.0);
    cairo_paint(cr);
}

void WordArt::generate(AssetSet& assets) {
    const ComboWord words[] = {
        {3, "GOOD!", 72, style(0xb8ff8a, 0x2fc24a, 0x0f4a22)},
        {5, "GREAT!", 72, style(0xa8e4ff, 0x2f7dff, 0x102a6a)},
        {7, "PERFECT!", 66, style(0xffc4f0, 0xe83ab0, 0x5a0a44)},
        {9, "UNBELIEVABLE!", 48, style(0xfff6a0, 0xff7a1c, 0x6a1a08)},
    };
    for (const ComboWord& word : words) comboWord(assets, word);
    atlas(assets, kStepDigits, sugar());
    atlas(assets, kScoreDigits, honey());
    atlas(assets, kSmallDigits, sugar());
    atlas(assets, kBerryDigits, berry());
    atlas(assets, kRatioDigits, sugar());
}

void WordArt::paintFittedLabel(cairo_t* cr, const std::string& text, double height, const StrokeFont::Style& style,
                               double cx, double cy, double maxWidth) {
    auto word = label(text, height, style);
    // The limit applies to the whole picture, margins included. With maxWidth 150 a picture 200
    // wide is scaled by 0.75 in both directions, while one 100 wide stays at 1.0 and is not
    // enlarged.
    double scale = std::min(1.0, maxWidth / word->width());
    cairo_save(cr);
    // Moving the origin before scaling keeps the centre at (cx, cy); the other way round, the
    // centre would be scaled too.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, word->surface(), -word->width() / 2.0, -word->height() / 2.0);
    cairo_paint(cr);
    cairo_restore(cr);
}
