#pragma once

class AssetSet;

// The two message popups' layouts, each a full-screen root (640 x 1136) with its card in
// the middle, so that the pop-in, which scales the root about its centre, grows the card
// from the middle of the screen: "TipLayer/TipLayer.csb" ("text", "sure", "close") and
// "TipLayer/TipBuyLayer.csb" ("sure", "close", "word" holding the item, its count and the
// price, and "buy_success").
class PopupLayout {
public:
    static void generate(AssetSet& assets);
};
