/*
 * Paints the still pictures of the daily, task and bag popups and registers each under the path by
 * which a layout names it. A picture is a path, a size and a painter that works to that size: a
 * plain function such as tick, or a closure made by a factory such as plate, which holds its
 * arguments by value because it runs after the factory has returned. Some steps draw in picture
 * units and others in a small unit box on the same cairo context, so save and restore decide which
 * coordinates the next step sees. MapPopupLayout.cpp repeats several of these sizes as numbers, so
 * change both together.
 */
#include "tools/assetgen/MapPopupArt.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PopupArt.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

using Draw = std::function<void(cairo_t*, double, double)>;

void add(AssetSet& assets, const std::string& path, int w, int h, const Draw& draw) {
    assets.add(path, Canvas::drawn(w, h, draw));
}

// The corner radius 0.8 is half the height 1.6, which makes the short ends fully round in the
// shape's own units.
void pill(cairo_t* cr) { Shapes::roundedRect(cr, -0.96, -0.8, 1.92, 1.6, 0.8); }
void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.9); }

const auto fitted = WordArt::paintFittedLabel;

// The text is centred and gets the width less 4, so a longer word has to fit that room instead of
// running to the picture's edge.
Draw word(const std::string& text, double height, const StrokeFont::Style& style) {
    return [=](cairo_t* cr, double w, double h) { fitted(cr, text, height, style, w / 2, h / 2, w - 4); };
}

// Lines of text, one under the other, centred.
Draw lines(std::vector<std::string> texts, double height, const StrokeFont::Style& style) {
    return [=](cairo_t* cr, double w, double h) {
        // The block of lines is centred by moving the first one up by half the span between first
        // and last. Two lines of height 26 in a picture 90 tall have a step of 35.1 and lie at
        // 27.45 and 62.55. With no lines the loop paints nothing, whatever top comes out as.
        double step = height * 1.35;
        double top = h / 2 - step * (texts.size() - 1) / 2.0;
        for (size_t i = 0; i < texts.size(); ++i) fitted(cr, texts[i], height, style, w / 2, top + step * i, w - 4);
    };
}

Draw candyButton(const std::string& text, const CandyColour& colour, double darken) {
    return [=](cairo_t* cr, double w, double h) {
        cairo_save(cr);
        Shapes::unitBox(cr, w, h, 3);
        CandyPainter::candy(cr, pill, colour);
        CandyPainter::gloss(cr, pill, 0.6);
        // The shade goes over the finished candy and its gloss, so both darken together; a darken
        // of 0 leaves the button bright. The pill is traced again because filling a path in cairo
        // also clears it.
        if (darken > 0) {
            pill(cr);
            cairo_set_source_rgba(cr, 0.3, 0.1, 0, darken);
            cairo_fill(cr);
        }
        // The label is measured in picture units, so the unit box has to be undone first. An empty
        // text gives a bare button, which the tabs and the yellow button use.
        cairo_restore(cr);
        if (!text.empty()) fitted(cr, text, h * 0.42, WordArt::sugar(), w / 2, h / 2 - 2, w - 24);
    };
}

// A light cream plate with a soft rim, the cells and rows of the popups' cards.
Draw plate(const Rgb& fill, const Rgb& rim, double radius) {
    return [=](cairo_t* cr, double w, double h) {
        // The shadow is the plate's own shape set 4 units lower and painted first, so only a strip
        // along the bottom stays visible. The height is cut by 8 to leave room for it: the plate
        // ends at h - 6 and the shadow at h - 2.
        Shapes::roundedRect(cr, 3, 6, w - 6, h - 8, radius);
        cairo_set_source_rgba(cr, 0.35, 0.05, 0.25, 0.18);
        cairo_fill(cr);
        Shapes::roundedRect(cr, 3, 2, w - 6, h - 8, radius);
        fill.fill(cr);
        Shapes::roundedRect(cr, 3, 2, w - 6, h - 8, radius);
        rim.stroke(cr, 4);
        // A pale band over the top 28 percent of the plate, painted last so that it lightens the
        // fill; on a day cell 184 tall it is about 49 high.
        Shapes::roundedRect(cr, 10, 8, w - 20, (h - 8) * 0.28, radius * 0.6);
        Rgb{1, 1, 1}.fill(cr, 0.45);
    };
}

void tick(cairo_t* cr, double w, double h) {
    // The unit box is not undone here, so everything that follows is in its units, including the
    // stroke width of 0.2. That is fine for a painter that fills a whole picture by itself.
    Shapes::unitBox(cr, w, h, 3);
    CandyPainter::candy(cr, disc, Palette::piece(5));
    cairo_move_to(cr, -0.42, 0.02);
    cairo_line_to(cr, -0.12, 0.32);
    cairo_line_to(cr, 0.44, -0.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Rgb{1, 1, 1}.stroke(cr, 0.2);
}

void card(cairo_t* cr, double w, double h) { PopupArt::card(cr, w, h); }

// A ribbon with a bow across the top: the calendar's and the gift's mark.
void bow(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // One curve serves both loops of the bow: the side's sign mirrors x, and each loop starts and
    // ends at the knot in the middle, which is painted afterwards to cover the joint.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 0.9, -0.8, side * 1.2, 0.5, 0, 0);
        Palette::piece(1).base.fill(cr);
    }
    Shapes::circle(cr, 0, 0, 0.22);
    Palette::piece(1).dark.fill(cr);
    cairo_restore(cr);
}

void giftBox(cairo_t* cr, double w, double h) {
    // Leaves the context in unit box coordinates, so a caller that goes on painting has to wrap
    // this in save and restore, as topPanel does.
    Shapes::unitBox(cr, w, h, 6);
    CandyPainter::candy(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.8, -0.4, 1.6, 1.2, 0.15); }, Palette::sky());
    cairo_rectangle(cr, -0.14, -0.4, 0.28, 1.2);
    Palette::piece(1).base.fill(cr);
    bow(cr, 0, -0.42, 0.5);
}

void barTrack(cairo_t* cr, double w, double h) {
    Shapes::roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    Rgb::hex(0x4a1f3d).fill(cr, 0.35);
    // The inner shape is inset by 3 against 1 for the outer one, which leaves a dark edge 2 wide.
    // barFill uses the same inset of 3, so a full bar of equal size covers the pale part exactly
    // and keeps the edge visible.
    Shapes::roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    Rgb::hex(0xf2d6ea).fill(cr);
}

void barFill(cairo_t* cr, double w, double h) {
    Shapes::roundedRect(cr, 3, 3, w - 6, h - 6, (h - 6) / 2);
    Rgb::gradientFill(cr, 0, 0, 0, h, {{0, 0xb8ff8a}, {1, 0x2fc24a}});
    // Slanted stripes, 22 apart, are gathered into one path and stroked together. A bar 250 wide
    // gets eleven of them, starting at x = 8 and ending with 228; one 330 wide gets fifteen.
    for (double x = 8; x < w; x += 22) {
        cairo_move_to(cr, x, h - 4);
        cairo_line_to(cr, x + 10, 4);
    }
    Rgb{1, 1, 1}.stroke(cr, 4, 0.25);
    Shapes::roundedRect(cr, 8, 5, w - 16, (h - 10) * 0.35, 3);
    Rgb{1, 1, 1}.fill(cr, 0.5);
}

void stamp(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Only the frame is tilted, by 0.2 radians or about 11 degrees round the picture's middle. The
    // word is painted after the restore and so stays level.
    cairo_rotate(cr, -0.2);
    Shapes::roundedRect(cr, -w / 2 + 8, -h / 2 + 10, w - 16, h - 20, 10);
    Palette::piece(5).dark.stroke(cr, 5);
    cairo_restore(cr);
    StrokeFont::Style mint{Rgb::hex(0xb8ff8a), Rgb::hex(0x2fc24a), Rgb{1, 1, 1}, Rgb::hex(0x0f4a22)};
    fitted(cr, "DONE", h * 0.42, mint, w / 2, h / 2, w - 30);
}

void starIcon(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    CandyPainter::candy(cr, Shapes::star, Palette::gold());
    cairo_restore(cr);
}

void topPanel(cairo_t* cr, double w, double h, const std::string& text, bool star) {
    plate(Rgb::hex(0xfff0c8), Rgb::hex(0xffb52f), 24)(cr, w, h);
    if (star) starIcon(cr, 50, h / 2, 30);
    if (!star) {
        cairo_save(cr);
        cairo_translate(cr, 16, h / 2 - 34);
        giftBox(cr, 68, 68);
        cairo_restore(cr);
    }
    // The text is centred 30 right of the middle to clear the mark: on a panel 540 wide it may
    // span 90 to 510, while the gift ends at 84 and the star's radius at 80. With the star it sits
    // high, at 30, because basicTop lays a progress bar below it; otherwise it is centred in
    // height.
    fitted(cr, text, 24, WordArt::berry(), w / 2 + 30, star ? 30 : h / 2, w - 120);
}

// Today's day wears a thick berry frame with a golden glow round it.
void todayFrame(cairo_t* cr, double w, double h) {
    // The glow comes from three see-through strokes on the same outline, 12, 8 and 4 wide. They
    // overlap at the centre line, where the cover adds up to about 0.53, and thin out to 0.22 at
    // the edges.
    for (int ring = 3; ring >= 1; --ring) {
        Shapes::roundedRect(cr, 3, 3, w - 6, h - 6, 24);
        cairo_set_source_rgba(cr, 1.0, 0.78, 0.15, 0.22);
        cairo_set_line_width(cr, 4.0 * ring);
        cairo_stroke(cr);
    }
    Shapes::roundedRect(cr, 7, 7, w - 14, h - 14, 20);
    Rgb::hex(0xe8337a).stroke(cr, 6);
}

void dailyArt(AssetSet& assets) {
    add(assets, "DailyLayer/bg.png", 600, 880, card);
    // Both frames are 12 wider and taller than the cells they surround (164 x 184 and 524 x 200),
    // so a centred frame reaches 6 past each side. A new cell size needs a new frame size.
    add(assets, "DailyLayer/today.png", 176, 196, todayFrame);
    add(assets, "DailyLayer/today_7.png", 536, 212, todayFrame);
    add(assets, "DailyLayer/title.png", 380, 80, word("DAILY GIFTS", 48, WordArt::honey()));
    add(assets, "DailyLayer/day.png", 164, 184, plate(Rgb::hex(0xfff4fa), Rgb::hex(0xff9ccc), 22));
    add(assets, "DailyLayer/day_7.png", 524, 200, [](cairo_t* cr, double w, double h) {
        plate(Rgb::hex(0xfff0c8), Rgb::hex(0xffb52f), 28)(cr, w, h);
        CandyPainter::sparkle(cr, 30, 40, 14, 0.9);
        CandyPainter::sparkle(cr, w - 34, h - 44, 16, 0.9);
    });
    for (int day = 1; day <= 7; ++day)
        add(assets, "DailyLayer/day_word_" + std::to_string(day) + ".png", 130, 40,
            word("DAY " + std::to_string(day), 28, day == 7 ? WordArt::honey() : WordArt::berry()));
    add(assets, "DailyLayer/check.png", 72, 72, tick);
    add(assets, "DailyLayer/times.png", 28, 28, word("x", 22, WordArt::berry()));
}

void taskArt(AssetSet& assets) {
    add(assets, "TaskLayer/bg.png", 600, 1000, card);
    add(assets, "TaskLayer/title.png", 260, 80, word("TASKS", 52, WordArt::honey()));
    // The tabs carry no text; their words are separate pictures, so one word can lie over either
    // the plain or the selected tab. Both tab pictures share one size because the selected one is
    // laid over the other.
    add(assets, "TaskLayer/tab.png", 220, 72, candyButton("", Palette::cream(), 0.12));
    add(assets, "TaskLayer/tab_selected.png", 220, 72, candyButton("", Palette::berry(), 0));
    add(assets, "TaskLayer/word_basic.png", 160, 40, word("STARS", 30, WordArt::sugar()));
    add(assets, "TaskLayer/word_daily.png", 160, 40, word("DAILY", 30, WordArt::sugar()));
    add(assets, "TaskLayer/top_basic.png", 540, 100,
        [](cairo_t* cr, double w, double h) { topPanel(cr, w, h, "EVERY STAR OF THE MAP", true); });
    add(assets, "TaskLayer/top_daily.png", 540, 100,
        [](cairo_t* cr, double w, double h) { topPanel(cr, w, h, "NEW TASKS EVERY DAY", false); });
    add(assets, "TaskLayer/row.png", 460, 115, plate(Rgb::hex(0xfff4fa), Rgb::hex(0xff9ccc), 26));
    add(assets, "TaskLayer/row_daily.png", 460, 104, plate(Rgb::hex(0xf4fbff), Rgb::hex(0x8fd3ff), 26));
    add(assets, "TaskLayer/bar_bg.png", 250, 26, barTrack);
    add(assets, "TaskLayer/bar.png", 250, 26, barFill);
    add(assets, "TaskLayer/top_bar_bg.png", 330, 30, barTrack);
    add(assets, "TaskLayer/top_bar.png", 330, 30, barFill);
    add(assets, "TaskLayer/get.png", 120, 54, candyButton("GET", Palette::piece(5), 0));
    CandyColour grey{Rgb::hex(0xc4b8c8), Rgb::hex(0xece4ee), Rgb::hex(0x8a7a90)};
    // Same size and label as "get.png", since the layout names it as that button's disabled
    // picture and the two replace each other in place.
    add(assets, "TaskLayer/get_dim.png", 120, 54, candyButton("GET", grey, 0));
    add(assets, "TaskLayer/rewarded.png", 130, 70, stamp);
    add(assets, "TaskLayer/point_award.png", 72, 72, giftBox);
    add(assets, "TaskLayer/word_levels.png", 120, 36, word("LEVELS", 26, WordArt::berry()));
    add(assets, "TaskLayer/word_to.png", 44, 36, word("TO", 22, WordArt::berry()));
    add(assets, "TaskLayer/times.png", 24, 24, word("x", 18, WordArt::berry()));
}

// Entry id - 1 belongs to item id, here and in ITEM_TEXTS, so item 4 is "5 MORE MOVES" with "FIVE
// MORE MOVES" below. The order has to match the numbers in the item pictures, and amounts such as
// "10 ENERGY" are painted in, so they do not follow a change in the game.
const char* const ITEM_NAMES[7] = {"TALISMAN", "BOMB", "SHOVEL", "5 MORE MOVES", "SMALL ENERGY", "BIG ENERGY",
                                   "HUGE ENERGY"};
const std::vector<std::string> ITEM_TEXTS[7] = {
    {"CLEARS EVERY CANDY", "OF ONE COLOUR"}, {"BLOWS UP THE 3X3", "BLOCK AROUND A CELL"},
    {"DIGS OUT A CELL", "AND ALL ITS OBSTACLES"}, {"FIVE MORE MOVES", "FOR THIS LEVEL"},
    {"USE IT TO GET", "3 ENERGY"}, {"USE IT TO GET", "10 ENERGY"}, {"USE IT TO GET", "30 ENERGY"},
};

void bagArt(AssetSet& assets) {
    add(assets, "BagLayer/bg.png", 560, 820, card);
    add(assets, "BagLayer/title.png", 220, 80, word("BAG", 52, WordArt::honey()));
    add(assets, "BagLayer/row.png", 480, 110, plate(Rgb::hex(0xfff4fa), Rgb::hex(0xff9ccc), 26));
    add(assets, "BagLayer/number_bg.png", 64, 40, [](cairo_t* cr, double w, double h) {
        Shapes::unitBox(cr, w, h, 2);
        CandyPainter::body(cr, pill, Palette::berry());
    });
    add(assets, "BagLayer/empty.png", 420, 90, lines({"YOUR BAG IS EMPTY", "VISIT THE SHOP"}, 26, WordArt::berry()));
    add(assets, "BagLayer/info_bg.png", 520, 500, card);
    add(assets, "BagLayer/bt_use.png", 180, 72, candyButton("USE", Palette::piece(6), 0));
    // The upper bound is the length of both item tables; raising it without adding entries would
    // read past their ends.
    for (int id = 1; id <= 7; ++id) {
        std::string n = std::to_string(id);
        add(assets, "public/word/item_word_" + n + ".png", 260, 44, word(ITEM_NAMES[id - 1], 30, WordArt::berry()));
        add(assets, "public/word/des_" + n + ".png", 420, 90, lines(ITEM_TEXTS[id - 1], 24, WordArt::honey()));
    }
}

}  // namespace

void MapPopupArt::generate(AssetSet& assets) {
    dailyArt(assets);
    taskArt(assets);
    bagArt(assets);
    add(assets, "public/button_yellow.png", 200, 76, candyButton("", Palette::gold(), 0));
    // The pressed picture differs from the normal one only by its shade of 0.22, so swapping them
    // does not move the outline.
    add(assets, "public/button_yellow_down.png", 200, 76, candyButton("", Palette::gold(), 0.22));
    add(assets, "public/word/reward_all.png", 116, 32, word("COLLECT", 24, WordArt::sugar()));
}
