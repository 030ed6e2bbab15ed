#pragma once

#include <memory>
#include <string>

#include "tools/assetgen/StrokeFont.h"

class AssetSet;
class Canvas;

// Lettering pictures: the four combo words ("GameLayer/combo_word_%d.png" for 3, 5, 7, 9:
// GOOD, GREAT, PERFECT, UNBELIEVABLE) and the digit atlases of the counters (docs/art.md
// lists their cells).
class WordArt {
public:
    struct Atlas {
        const char* path;
        int cellWidth, cellHeight;
        const char* characters;  // consecutive from the first, which is the atlas's start char
    };
    static const Atlas kStepDigits;   // moves left
    static const Atlas kScoreDigits;  // score
    static const Atlas kSmallDigits;  // level, item and target counts
    static const Atlas kBerryDigits;  // numbers on the popups' light cards
    static const Atlas kRatioDigits;  // "done/target" over the task popup's bars

    static void generate(AssetSet& assets);
    // A picture of `text` in the given style, with a margin for its outline.
    static std::unique_ptr<Canvas> label(const std::string& text, double height, const StrokeFont::Style& style);
    // That picture drawn centred on (cx, cy).
    static void paintLabel(cairo_t* cr, const std::string& text, double height, const StrokeFont::Style& style,
                           double cx, double cy);
    // paintLabel, shrunk to `maxWidth` when the picture is wider.
    static void paintFittedLabel(cairo_t* cr, const std::string& text, double height, const StrokeFont::Style& style,
                                 double cx, double cy, double maxWidth);

    static StrokeFont::Style sugar();   // white to cream, the counters' style
    static StrokeFont::Style honey();   // gold, the score's style
    static StrokeFont::Style berry();   // pink to raspberry, for light backgrounds
};
