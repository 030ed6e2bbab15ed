#pragma once

#include <cairo.h>

#include <functional>
#include <string>

class AssetSet;

// The message popups' pictures: the popup card, the confirm and close buttons (the close
// cross "public/multiply3.png" is also the item panel's cancel button), the not-enough-
// gold notice "public/noCoin.png", and TipBuyLayer's "BUY" and "DONE!" words.
class PopupArt {
public:
    using Draw = std::function<void(cairo_t*, double w, double h)>;

    static void generate(AssetSet& assets);

    // Shared with the other popups' pictures: a picture of w x h drawn by `draw`, and the
    // card with its berry rim round a light inside, over a soft shadow.
    static void add(AssetSet& assets, const std::string& path, int w, int h, const Draw& draw);
    static void card(cairo_t* cr, double w, double h);
};
