#pragma once

class AssetSet;

// The message popups' pictures: the popup card, the confirm and close buttons (the close
// cross "public/multiply3.png" is also the item panel's cancel button), the not-enough-
// gold notice "public/noCoin.png", and TipBuyLayer's "BUY" and "DONE!" words.
class PopupArt {
public:
    static void generate(AssetSet& assets);
};
