/*
 * Paints the cards, buttons, plates and lettering of the gift and shop popups. Card and button
 * painters are closures made for a band height or a colour, and add runs them on a canvas of the
 * wanted size. The file names are what OfferLayout refers to, so both have to change together.
 * Prices are not painted in; the layout puts them on the blank buttons.
 */
#include "tools/assetgen/OfferArt.h"

#include <functional>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

using Draw = std::function<void(cairo_t*, double, double)>;

// `draw` receives the canvas and its width and height in pixels.
void add(AssetSet& assets, const std::string& path, int w, int h, const Draw& draw) {
    assets.add(path, Canvas::drawn(w, h, draw));
}

// Lettering as wide as it needs, so that no word is ever cut at the picture's edge.
void addWord(AssetSet& assets, const std::string& path, const std::string& text, double height,
             const StrokeFont::Style& style) {
    assets.add(path, WordArt::label(text, height, style)->png());
}


// The popups' card, taller, with a bubblegum band at the top for the title.
Draw card(double band) {
    // Captures by value, since the closure runs after card has returned.
    return [band](cairo_t* cr, double w, double h) {
        const double r = 40;
        // The shadow has the card's size but lies 8 pixels lower, so it shows only along the
        // bottom.
        Shapes::roundedRect(cr, 6, 12, w - 12, h - 14, r);
        cairo_set_source_rgba(cr, 0.2, 0.05, 0.2, 0.3);
        cairo_fill(cr);
        Shapes::roundedRect(cr, 6, 4, w - 12, h - 14, r);
        Rgb::hex(0xff6fae).fill(cr);
        // The cream panel starts below the band and ends 28 pixels above the picture's bottom. On
        // the 660 pixel gift card with a band of 92 it runs from 110 to 632.
        Shapes::roundedRect(cr, 20, 18 + band, w - 40, h - 46 - band, r - 12);
        Rgb::hex(0xfff4fa).fill(cr);
        // Five sparkles spread from 40 pixels inside the left edge to 40 inside the right, every
        // second one 10 lower.
        for (int i = 0; i < 5; ++i) CandyPainter::sparkle(cr, 40 + i * (w - 80) / 4, 14 + band / 2 + (i % 2) * 10, 7, 0.8);
    };
}

// A wide candy button; what it says is laid over it by the layout.
Draw candyButton(const CandyColour& colour) {
    return [colour](cairo_t* cr, double w, double h) {
        cairo_translate(cr, w / 2, h / 2);
        // Width and height are scaled apart, which stretches the round ends: at 240 x 88 a unit is
        // 117 pixels across and 41 down. The 3 pixels keep the button off the picture's edge.
        cairo_scale(cr, w / 2 - 3, h / 2 - 3);
        CandyPainter::candy(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.96, -0.78, 1.92, 1.56, 0.7); }, colour);
    };
}

// A soft plate an offer sits on: a cream strip with a rim of berry dots.
void offerRow(cairo_t* cr, double w, double h) {
    Shapes::roundedRect(cr, 4, 8, w - 8, h - 10, 26);
    cairo_set_source_rgba(cr, 0.35, 0.1, 0.3, 0.18);
    cairo_fill(cr);
    Shapes::roundedRect(cr, 4, 4, w - 8, h - 12, 26);
    Rgb::hex(0xffe3f1).fill(cr);
    // The outline is built a second time because the fill before it uses up the path.
    Shapes::roundedRect(cr, 4, 4, w - 8, h - 12, 26);
    Palette::berry().base.stroke(cr, 3, 0.55);
    cairo_save(cr);
    // The white disc behind the goods, 46 pixels in radius. The shop's layout places the item
    // picture at the same x, 62.
    cairo_translate(cr, 62, h / 2 - 4);
    cairo_scale(cr, 46, 46);
    Shapes::circle(cr, 0, 0, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A burst of sun rays behind the pack's goods.
void rays(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    // Only the width counts, so the picture has to be square for the burst to fit.
    const double r = w / 2;
    for (int i = 0; i < 12; ++i) {
        cairo_save(cr);
        // Twelve rays 30 degrees apart. Each is about 18 degrees wide, which leaves gaps of about
        // 12.
        cairo_rotate(cr, i * 3.14159265 / 6);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, r, -r * 0.16);
        cairo_line_to(cr, r, r * 0.16);
        cairo_close_path(cr);
        // The gold fades to nothing at the radius, so the straight outer ends of the rays do not
        // show.
        cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
        Palette::gold().light.addStop(fade, 0, 0.9);
        Palette::gold().base.addStop(fade, 1, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        // cairo_set_source holds its own reference, so the pattern can be released here in each
        // round.
        cairo_pattern_destroy(fade);
        cairo_restore(cr);
    }
}

// The names in both lists are the ones the packs name in OfferLayout as title and word.
void giftPictures(AssetSet& assets) {
    add(assets, "GiftLayer/gift_bg.png", 540, 660, card(92));
    add(assets, "GiftLayer/rays.png", 300, 300, rays);
    add(assets, "GiftLayer/bt_buy.png", 240, 88, candyButton(Palette::piece(5)));
    addWord(assets, "GiftLayer/ok_word.png", "OK", 40, WordArt::sugar());
    struct Title {
        const char* name;
        const char* text;
    };
    const Title titles[] = {{"title_gold", "GOLD"},        {"title_energy", "ENERGY PACK"},
                            {"title_skill", "FULL POWER"}, {"title_hero", "NEW FRIEND"},
                            {"title_step", "MORE MOVES"}};
    for (const Title& t : titles) addWord(assets, std::string("GiftLayer/") + t.name + ".png", t.text, 46, WordArt::sugar());
    // Amounts such as +30 and +5 are part of the lettering, so a pack that gives something else
    // needs a new text here.
    const Title words[] = {{"word_gold", "WIN LEVELS FOR GOLD"}, {"word_energy", "+30 ENERGY"},
                           {"word_skill", "SKILL READY NOW"},     {"word_hero", "JOINS YOUR TEAM"},
                           {"word_step", "+5 MOVES"},            {"word_plus", "+"}};
    for (const Title& t : words) addWord(assets, std::string("GiftLayer/") + t.name + ".png", t.text, 32, WordArt::berry());
}

// The plate's 520 x 128 is what the shop's row width and spacing are built around.
void shopPictures(AssetSet& assets) {
    add(assets, "ShopLayer/shop_bg.png", 600, 980, card(100));
    addWord(assets, "ShopLayer/title.png", "SHOP", 60, WordArt::sugar());
    add(assets, "ShopLayer/offer_bg.png", 520, 128, offerRow);
    add(assets, "ShopLayer/bt_price.png", 200, 80, candyButton(Palette::piece(5)));
}

}  // namespace

void OfferArt::generate(AssetSet& assets) {
    giftPictures(assets);
    shopPictures(assets);
}
