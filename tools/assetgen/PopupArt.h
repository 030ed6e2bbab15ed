#pragma once

#include <cairo.h>

class AssetSet;

// The message popups' pictures: the popup card, the confirm and close buttons (the close
// cross "public/multiply3.png" is also the item panel's cancel button), the not-enough-
// gold notice "public/noCoin.png", and TipBuyLayer's "BUY" and "DONE!" words.
class PopupArt {
public:
    static void generate(AssetSet& assets);
    // The popups' card: a berry frame round a light inside, over a soft shadow.
    static void drawCard(cairo_t* cr, double w, double h);
};
