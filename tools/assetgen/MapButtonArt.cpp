/*
 * Paints the level map's buttons, plates and panels and the start popup's pictures with cairo, and
 * stores them under their asset paths. Drawing goes through add, which hands a Draw the picture's
 * size in pixels. A Draw works in pixels, in a unit box centred on (0, 0), or in both, and then it
 * restores the cairo state before going back to pixels. Builders such as roundButton and plate
 * return a Draw with colour and text or icon bound in. MapLayout places children by these pixel
 * sizes, so the two have to change together.
 */
#include "tools/assetgen/MapButtonArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/PopupArt.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

using Draw = std::function<void(cairo_t*, double, double)>;

void add(AssetSet& assets, const std::string& path, int w, int h, const Draw& draw) {
    assets.add(path, Canvas::drawn(w, h, draw));
}

// The width limit is twice cx less 4, which keeps a word inside the picture when cx is at or left
// of the middle. On an 83 wide plate a centred word gets 79.
void word(cairo_t* cr, const std::string& text, double height, const StrokeFont::Style& style, double cx, double cy) {
    WordArt::paintFittedLabel(cr, text, height, style, cx, cy, cx * 2 - 4);
}

void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.9); }
// The radius 0.8 is half the height of 1.6, so the ends are half circles in unit space.
void pill(cairo_t* cr) { Shapes::roundedRect(cr, -0.96, -0.8, 1.92, 1.6, 0.8); }

// A round candy button with a white icon drawn by `icon` in unit space.
Draw roundButton(const CandyColour& colour, const std::function<void(cairo_t*)>& icon) {
    // Colour and icon are captured by value, so the Draw can outlive the arguments. The round caps
    // and joins set here hold for the icon's strokes too, and the gloss comes last, over the icon.
    return [colour, icon](cairo_t* cr, double w, double h) {
        Shapes::unitBox(cr, w, h, 3);
        CandyPainter::candy(cr, disc, colour);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        icon(cr);
        CandyPainter::gloss(cr, disc, 0.7);
    };
}

void white(cairo_t* cr, double width) { Rgb{1, 1, 1}.stroke(cr, width); }

void calendarIcon(cairo_t* cr) {
    Shapes::roundedRect(cr, -0.48, -0.4, 0.96, 0.86, 0.12);
    Rgb{1, 1, 1}.fill(cr);
    Shapes::roundedRect(cr, -0.48, -0.4, 0.96, 0.26, 0.1);
    Palette::piece(1).base.fill(cr);
    cairo_move_to(cr, -0.1, -0.02);
    cairo_line_to(cr, 0.12, -0.02);
    cairo_line_to(cr, -0.04, 0.32);
    Palette::ink().stroke(cr, 0.1);
}

void taskIcon(cairo_t* cr) {
    Shapes::roundedRect(cr, -0.4, -0.52, 0.8, 1.0, 0.1);
    Rgb{1, 1, 1}.fill(cr);
    // Three rows 0.26 apart, each a tick reaching 0.08 above and below y with a line beside it.
    for (double y : {-0.26, 0.0, 0.26}) {
        cairo_move_to(cr, -0.22, y);
        cairo_line_to(cr, -0.12, y + 0.08);
        cairo_line_to(cr, 0.02, y - 0.08);
        Palette::piece(5).dark.stroke(cr, 0.07);
        cairo_move_to(cr, 0.1, y);
        cairo_line_to(cr, 0.26, y);
        Palette::ink().stroke(cr, 0.06, 0.6);
    }
}

void shopIcon(cairo_t* cr) {
    Shapes::roundedRect(cr, -0.42, -0.06, 0.84, 0.52, 0.06);
    Rgb{1, 1, 1}.fill(cr);
    // Four strips of 0.25 run from x -0.5 to 0.5, and their lower edge, -0.42 + 0.36 = -0.06,
    // meets the top of the shop front.
    for (int i = 0; i < 4; ++i) {
        Shapes::roundedRect(cr, -0.5 + i * 0.25, -0.42, 0.25, 0.36, 0.1);
        (i % 2 ? Rgb{1, 1, 1} : Palette::piece(1).base).fill(cr);
    }
    Shapes::roundedRect(cr, -0.12, 0.1, 0.24, 0.36, 0.05);
    Palette::piece(6).dark.fill(cr);
}

void bagIcon(cairo_t* cr) {
    // Cairo's y runs downwards, so the arc from pi to 2 pi is the upper half: a handle whose ends
    // stand on the bag's top edge at y -0.2.
    cairo_arc(cr, 0, -0.2, 0.22, M_PI, 2 * M_PI);
    white(cr, 0.1);
    Shapes::roundedRect(cr, -0.46, -0.2, 0.92, 0.68, 0.2);
    Rgb{1, 1, 1}.fill(cr);
    Shapes::roundedRect(cr, -0.14, -0.02, 0.28, 0.2, 0.05);
    Palette::piece(6).base.fill(cr);
}

void gearIcon(cairo_t* cr) {
    // Eight teeth, 45 degrees apart, run from radius 0.3 to 0.5; the disc of 0.34 comes after them
    // to cover their inner ends. The hole is painted, not cut, in the dark of the sky colour that
    // bt_set's button uses.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        cairo_move_to(cr, 0.3 * std::cos(a), 0.3 * std::sin(a));
        cairo_line_to(cr, 0.5 * std::cos(a), 0.5 * std::sin(a));
    }
    white(cr, 0.2);
    Shapes::circle(cr, 0, 0, 0.34);
    Rgb{1, 1, 1}.fill(cr);
    Shapes::circle(cr, 0, 0, 0.13);
    Palette::sky().dark.fill(cr);
}

void noteIcon(cairo_t* cr) {
    Shapes::ellipse(cr, -0.2, 0.3, 0.17, 0.13, -20);
    Rgb{1, 1, 1}.fill(cr);
    cairo_move_to(cr, -0.05, 0.3);
    cairo_line_to(cr, -0.05, -0.42);
    cairo_line_to(cr, 0.32, -0.3);
    white(cr, 0.09);
}

void speakerIcon(cairo_t* cr) {
    Shapes::polygon(cr, {{-0.42, -0.14}, {-0.2, -0.14}, {0.08, -0.4}, {0.08, 0.4}, {-0.2, 0.14}, {-0.42, 0.14}}, 0.04);
    Rgb{1, 1, 1}.fill(cr);
    cairo_arc(cr, 0.1, 0, 0.3, -0.8, 0.8);
    white(cr, 0.08);
}

void exitIcon(cairo_t* cr) {
    Shapes::roundedRect(cr, -0.4, -0.44, 0.5, 0.88, 0.06);
    white(cr, 0.09);
    cairo_move_to(cr, -0.1, 0);
    cairo_line_to(cr, 0.44, 0);
    cairo_move_to(cr, 0.28, -0.16);
    cairo_line_to(cr, 0.44, 0);
    cairo_line_to(cr, 0.28, 0.16);
    white(cr, 0.1);
}

// Ring and slash are stroked twice, dark at 0.22 and then base at 0.12, which leaves a dark rim of
// 0.05 on either side. The slash ends 0.56 * 1.414 = 0.79 from the centre, so its ends disappear
// in the ring at 0.8.
void forbidden(cairo_t* cr, double w, double h) {
    Shapes::unitBox(cr, w, h, 4);
    Shapes::circle(cr, 0, 0, 0.8);
    Palette::piece(1).dark.stroke(cr, 0.22);
    cairo_move_to(cr, -0.56, 0.56);
    cairo_line_to(cr, 0.56, -0.56);
    Palette::piece(1).dark.stroke(cr, 0.22);
    Shapes::circle(cr, 0, 0, 0.8);
    Palette::piece(1).base.stroke(cr, 0.12);
    cairo_move_to(cr, -0.56, 0.56);
    cairo_line_to(cr, 0.56, -0.56);
    Palette::piece(1).base.stroke(cr, 0.12);
}

// A counter on a dark berry pill, its currency's picture goes on the left end.
void counterPill(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    Shapes::unitBox(cr, w, h, 3);
    CandyPainter::body(cr, pill, CandyColour{Rgb::hex(0x8f2a6e), Rgb::hex(0xc2508f), Rgb::hex(0x4a1f3d)});
    cairo_restore(cr);
    // In pixels again after the restore. On the 200 x 58 picture this darker slot runs from x 30
    // to 182 and is 34 high, which leaves the left end to the currency.
    Shapes::roundedRect(cr, 30, 12, w - 48, h - 24, (h - 24) / 2);
    Rgb::hex(0x4a1f3d).fill(cr, 0.55);
}

void plusBadge(cairo_t* cr, double w, double h) {
    Shapes::unitBox(cr, w, h, 2);
    CandyPainter::candy(cr, disc, Palette::piece(5));
    cairo_move_to(cr, -0.42, 0);
    cairo_line_to(cr, 0.42, 0);
    cairo_move_to(cr, 0, -0.42);
    cairo_line_to(cr, 0, 0.42);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    white(cr, 0.24);
}

// The band behind the counters, bubblegum like the play screen's header, with a scalloped rim.
void topBand(cairo_t* cr, double w, double h) {
    double body = h - 26;
    auto shape = [w, body](cairo_t* c) {
        cairo_rectangle(c, 0, 0, w, body);
        // At w 640 the circles stand at x 20, 60 and so on to 620, sixteen touching side by side.
        // With h 120 the body is 94, so the rim reaches 114 and its shadow, 5 lower, 119, still
        // inside the picture.
        for (double x = 20; x < w + 20; x += 40) Shapes::circle(c, x, body, 20);
    };
    cairo_save(cr);
    cairo_translate(cr, 0, 5);
    shape(cr);
    cairo_set_source_rgba(cr, 0.3, 0.05, 0.25, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    // cairo_fill used up the first path, and the restore brings back only the drawing state, so
    // the shape is traced again for the coloured band.
    shape(cr);
    Rgb::gradientFill(cr, 0, 0, 0, h, {{0, 0xff9ccc}, {1, 0xff6fae}});
    cairo_rectangle(cr, 0, body - 30, w, 8);
    Rgb{1, 1, 1}.fill(cr, 0.45);
}

// A word on a little candy plate, for under the menu buttons and on the cards.
Draw plate(const std::string& text, const CandyColour& colour) {
    return [text, colour](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        Shapes::unitBox(cr, w, h, 1);
        CandyPainter::body(cr, pill, colour);
        cairo_restore(cr);
        word(cr, text, h * 0.5, WordArt::sugar(), w / 2, h / 2);
    };
}

Draw wideButton(const std::string& text, const CandyColour& colour) {
    return [text, colour](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        Shapes::unitBox(cr, w, h, 3);
        CandyPainter::candy(cr, pill, colour);
        CandyPainter::gloss(cr, pill, 0.6);
        cairo_restore(cr);
        word(cr, text, h * 0.42, WordArt::sugar(), w / 2, h / 2 - 2);
    };
}

void setPanel(cairo_t* cr, double w, double h) {
    // The shadow's lower edge is at h - 4 and the panel's at h - 8, so 4 pixels of it show below.
    // Both radii are half their box's width, which makes the ends fully round: at w 100 the shadow
    // is 92 wide with radius 46.
    Shapes::roundedRect(cr, 4, 4, w - 8, h - 8, w / 2 - 4);
    Rgb::hex(0x4a1f3d).fill(cr, 0.25);
    Shapes::roundedRect(cr, 6, 2, w - 12, h - 10, w / 2 - 6);
    Rgb::hex(0xfff4fa).fill(cr);
    Shapes::roundedRect(cr, 6, 2, w - 12, h - 10, w / 2 - 6);
    Rgb::hex(0xff6fae).stroke(cr, 6);
}

void checkRing(cairo_t* cr, double w, double h) {
    Shapes::unitBox(cr, w, h, 3);
    CandyPainter::body(cr, disc, Palette::cream());
}

void priceTag(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    Shapes::unitBox(cr, w, h, 2);
    CandyPainter::body(cr, pill, Palette::gold());
    cairo_restore(cr);
    cairo_save(cr);
    // The coin gets a unit space of its own in the pill's left end: at h 34 its centre is (17, 17)
    // and the scale 13, so the disc of 0.9 is about 12 pixels in radius.
    cairo_translate(cr, h / 2, h / 2);
    cairo_scale(cr, h / 2 - 4, h / 2 - 4);
    CandyPainter::candy(cr, disc, CandyColour{Rgb::hex(0xffe066), Rgb::hex(0xfff8c8), Rgb::hex(0xb07000)});
    cairo_restore(cr);
}

void menuButtons(AssetSet& assets) {
    add(assets, "LevelSelect/bt_daily.png", 96, 96, roundButton(Palette::piece(7), calendarIcon));
    add(assets, "LevelSelect/bt_task.png", 96, 96, roundButton(Palette::piece(6), taskIcon));
    add(assets, "LevelSelect/bt_shop.png", 96, 96, roundButton(Palette::piece(4), shopIcon));
    add(assets, "LevelSelect/bt_bag.png", 96, 96, roundButton(Palette::piece(9), bagIcon));
    add(assets, "LevelSelect/bt_set.png", 80, 80, roundButton(Palette::sky(), gearIcon));
    add(assets, "LevelSelect/bt_music.png", 72, 72, roundButton(Palette::piece(3), noteIcon));
    add(assets, "LevelSelect/bt_sound.png", 72, 72, roundButton(Palette::piece(8), speakerIcon));
    add(assets, "LevelSelect/bt_exit.png", 72, 72, roundButton(Palette::piece(1), exitIcon));
    // As large as the music and sound buttons, so that MapLayout can lay it over them centre on
    // centre at (36, 36).
    add(assets, "LevelSelect/forbidden.png", 72, 72, forbidden);
    add(assets, "LevelSelect/set_bg.png", 100, 290, setPanel);
    add(assets, "LevelSelect/role_frame.png", 112, 112, [](cairo_t* cr, double w, double h) {
        Shapes::unitBox(cr, w, h, 2);
        CandyPainter::candy(cr, disc, Palette::gold());
    });
    CandyColour plum{Rgb::hex(0x8f2a6e), Rgb::hex(0xd05a9a), Rgb::hex(0x4a1f3d)};
    add(assets, "LevelSelect/word_sign.png", 83, 30, plate("SIGN IN", plum));
    add(assets, "LevelSelect/word_task.png", 83, 30, plate("TASKS", plum));
    add(assets, "LevelSelect/word_shop.png", 83, 30, plate("SHOP", plum));
    add(assets, "LevelSelect/word_bag.png", 83, 30, plate("BAG", plum));
    add(assets, "LevelSelect/word_role.png", 83, 30, plate("HEROES", plum));
}

void counters(AssetSet& assets) {
    add(assets, "LevelSelect/top_bar.png", 640, 120, topBand);
    add(assets, "LevelSelect/counter_bg.png", 200, 58, counterPill);
    add(assets, "LevelSelect/plus.png", 34, 34, plusBadge);
    add(assets, "LevelSelect/time_bg.png", 96, 30, [](cairo_t* cr, double w, double h) {
        Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        Rgb::hex(0x4a1f3d).fill(cr, 0.7);
    });
}

void roleCards(AssetSet& assets) {
    add(assets, "LevelSelect/role_panel.png", 420, 370, PopupArt::card);
    add(assets, "LevelSelect/role_card.png", 420, 96, [](cairo_t* cr, double w, double h) {
        Shapes::roundedRect(cr, 2, 2, w - 4, h - 4, 22);
        Rgb::hex(0xffe0f0).fill(cr);
        Shapes::roundedRect(cr, 2, 2, w - 4, h - 4, 22);
        Rgb::hex(0xff9ccc).stroke(cr, 3);
    });
    add(assets, "LevelSelect/bt_fight.png", 150, 50, wideButton("CHOOSE", Palette::piece(5)));
    // The word on the left; the layout puts a coin and the price on the right of the pill.
    add(assets, "LevelSelect/bt_unlock.png", 200, 50, [](cairo_t* cr, double w, double h) {
        // The pill's Draw restores the state at its end, so the word can follow in pixels. At w
        // 200 the word's centre is 72 and its limit 140, which ends it by x 142.
        wideButton("", Palette::gold())(cr, w, h);
        word(cr, "UNLOCK", h * 0.4, WordArt::sugar(), w * 0.36, h / 2 - 2);
    });
    add(assets, "LevelSelect/have_fight.png", 150, 50, plate("PLAYING", Palette::berry()));
    add(assets, "LevelSelect/name_bg.png", 150, 36, [](cairo_t* cr, double w, double h) {
        Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        Rgb::hex(0x4a1f3d).fill(cr, 0.12);
    });
    // The order follows the role number: role 1 takes names[0] and is stored as role_word_1.png.
    // The lambda below keeps only a pointer, which stays valid because it points to a string
    // literal.
    const char* names[] = {"ROSIE", "BRUNO", "FROSTY"};
    for (int role = 1; role <= 3; ++role)
        add(assets, "LevelSelect/role_word_" + std::to_string(role) + ".png", 140, 32,
            [name = names[role - 1]](cairo_t* cr, double w, double h) { word(cr, name, h * 0.72, WordArt::berry(), w / 2, h / 2); });
}

void startPopup(AssetSet& assets) {
    add(assets, "LevelStartLayer/card.png", 560, 700, PopupArt::card);
    add(assets, "LevelStartLayer/title.png", 170, 60,
        [](cairo_t* cr, double w, double h) { word(cr, "LEVEL", h * 0.62, WordArt::honey(), w / 2, h / 2); });
    add(assets, "LevelStartLayer/start.png", 240, 86, wideButton("PLAY", Palette::piece(5)));
    add(assets, "LevelStartLayer/check_circle.png", 40, 40, checkRing);
    add(assets, "LevelStartLayer/price_bg.png", 96, 34, priceTag);
    add(assets, "LevelStartLayer/targets_word.png", 200, 40,
        [](cairo_t* cr, double w, double h) { word(cr, "TARGETS", h * 0.6, WordArt::berry(), w / 2, h / 2); });
    add(assets, "LevelStartLayer/items_word.png", 300, 40,
        [](cairo_t* cr, double w, double h) { word(cr, "BOOSTERS", h * 0.6, WordArt::berry(), w / 2, h / 2); });
    add(assets, "LevelStartLayer/cost.png", 110, 40, [](cairo_t* cr, double w, double h) {
        Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
        Rgb::hex(0x4a1f3d).fill(cr, 0.7);
    });
}

}  // namespace

// The groups share no state and write different paths, so none depends on another having run.
void MapButtonArt::generate(AssetSet& assets) {
    menuButtons(assets);
    counters(assets);
    roleCards(assets);
    startPopup(assets);
}
