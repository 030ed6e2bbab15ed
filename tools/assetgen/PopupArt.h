#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "tools/assetgen/StrokeFont.h"

class AssetSet;

// The message popups' pictures: the popup card, the confirm and close buttons (the close
// cross "public/multiply3.png" is also the item panel's cancel button), the not-enough-
// gold notice "public/noCoin.png", and TipBuyLayer's "BUY" and "DONE!" words.
class PopupArt {
public:
    using Draw = std::function<void(cairo_t*, double w, double h)>;

    static void generate(AssetSet& assets);

    // Shared with the other popups' pictures: a picture of w x h drawn by `draw`, the
    // light card with its bubblegum rim, and a word centred on (cx, cy).
    static void add(AssetSet& assets, const std::string& path, int w, int h, const Draw& draw);
    static void card(cairo_t* cr, double w, double h);
    static void label(cairo_t* cr, const std::string& text, double height, const StrokeFont::Style& style, double cx,
                      double cy);
};
