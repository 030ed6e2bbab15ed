/*
 * Builds the node trees of two popups and stores each in the asset set under its own path. Both
 * begin with the root from card(), which holds the background and the two buttons, and then add
 * their own content after it, so a change in card() alters both popups.
 */
#include "tools/assetgen/PopupLayout.h"

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/LayoutKit.h"

namespace {

using K = LayoutKit;

XmlElement card() {
    XmlElement root = K::panel("root", 640, 1136);
    root.add(K::image("card", "public/popup_bg.png", 320, 568));
    root.add(K::button("close", "public/multiply3.png", 560, 726));
    root.add(K::button("sure", "public/bt_sure.png", 320, 448));
    return root;
}

void tipLayer(AssetSet& assets) {
    XmlElement root = card();
    root.add(K::text("text", 320, 604, 440, 160, 30, GlyphAtlasArt::BERRY_FONT));
    assets.add("TipLayer/TipLayer.csb", K::document(root, nullptr));
}

// Everything of the question lives in "word", so hiding it for the purchase-done form
// hides the numbers too.
void tipBuyLayer(AssetSet& assets) {
    XmlElement root = card();
    XmlElement word = K::node("word", 0, 0);
    word.add(K::image("buy_word", "TipLayer/buy_word.png", 320, 690));
    word.add(K::image("img_item", "public/item_1.png", 250, 600));
    word.add(K::image("item_times", "TipLayer/times.png", 316, 596));
    // The anchor (0, 0.5) pins the number's left edge at x = 342, so longer counts grow to the
    // right, away from the times sign at 316.
    word.add(std::move(K::atlas("item_num", WordArt::kBerryDigits, 342, 596, "1").set("anchor", 0.0, 0.5).set("scale", 1.5)));
    word.add(K::image("gold", "public/goldss.png", 250, 514));
    word.add(K::image("gold_times", "TipLayer/times.png", 316, 510));
    word.add(std::move(K::atlas("gold_num", WordArt::kBerryDigits, 342, 510, "0").set("anchor", 0.0, 0.5).set("scale", 1.5)));
    root.add(std::move(word));
    // Starts hidden because it takes the same area as "word": y = 590 lies between the price at
    // 514 and the heading at 690.
    root.add(std::move(K::image("buy_success", "TipLayer/buy_success.png", 320, 590).set("visible", "false")));
    assets.add("TipLayer/TipBuyLayer.csb", K::document(root, nullptr));
}

}  // namespace

void PopupLayout::generate(AssetSet& assets) {
    tipLayer(assets);
    tipBuyLayer(assets);
}
