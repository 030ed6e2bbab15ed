/*
 * Draws the pictures of the win, loss and pause popups and adds them to the set as PNG files. A
 * picture is a draw function taking the context and the size in pixels; PopupArt::add receives it
 * with its path and size. wordButton, roundButton and title build such functions from their
 * parameters, while bigStar, tick, forbidden and others are passed as they are. Most drawing
 * happens in a box from -1 to 1 scaled to the picture less a margin, so widths there are fractions
 * of half the picture.
 */
#include "tools/assetgen/EndPopupArt.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PopupArt.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

using Shape = void (*)(cairo_t*);

// Stays short of the unit box. On a 200 x 80 button with margin 3 the scale is 97 by 37, so the
// pill is about 184 x 59 pixels.
void pill(cairo_t* cr) { Shapes::roundedRect(cr, -0.95, -0.8, 1.9, 1.6, 0.7); }
void disc(cairo_t* cr) { Shapes::circle(cr, 0, 0, 0.9); }

// A candy drawn in the unit box centred in w x h, `margin` from the edges.
void inUnitBox(cairo_t* cr, double w, double h, double margin, Shape shape, const CandyColour& colour) {
    // Restored at the end, so a caller carries on in pixels, as wordButton does for its label.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - margin, h / 2 - margin);
    CandyPainter::candy(cr, shape, colour);
    cairo_restore(cr);
}

// Strokes and clears the current path. The width is in the units of the current transform: 0.14 on
// the 80 pixel home button, at scale 38, is about 5 pixels.
void whiteStroke(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
}

// The word and colour are captured by value, because the returned function outlives the arguments.
// The label's size follows the button, 32 for a height of 80, and it sits 2 pixels above the
// middle.
PopupArt::Draw wordButton(const std::string& word, const CandyColour& colour) {
    return [word, colour](cairo_t* cr, double w, double h) {
        inUnitBox(cr, w, h, 3, pill, colour);
        WordArt::paintLabel(cr, word, h * 0.4, WordArt::sugar(), w / 2, h / 2 - 2);
    };
}

// A round candy button with a white sign drawn in its unit box by `sign`.
PopupArt::Draw roundButton(const CandyColour& colour, void (*sign)(cairo_t*)) {
    return [colour, sign](cairo_t* cr, double w, double h) {
        inUnitBox(cr, w, h, 2, disc, colour);
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        // The same margin of 2 as the disc above, so sign and disc share one unit box. Change both
        // together.
        cairo_scale(cr, w / 2 - 2, h / 2 - 2);
        sign(cr);
        cairo_restore(cr);
    };
}

void houseSign(cairo_t* cr) {
    cairo_move_to(cr, -0.42, 0.0);
    cairo_line_to(cr, 0.0, -0.42);
    cairo_line_to(cr, 0.42, 0.0);
    // The walls are a second line, open at the top and starting just under the roof. One stroke
    // paints both.
    cairo_move_to(cr, -0.3, -0.08);
    cairo_line_to(cr, -0.3, 0.4);
    cairo_line_to(cr, 0.3, 0.4);
    cairo_line_to(cr, 0.3, -0.08);
    whiteStroke(cr, 0.14);
}

void noteSign(cairo_t* cr) {
    Shapes::ellipse(cr, -0.2, 0.3, 0.17, 0.13, -20);
    Shapes::ellipse(cr, 0.3, 0.2, 0.17, 0.13, -20);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The heads are already filled, so this line adds only the two stems and the slanted beam
    // between them.
    cairo_move_to(cr, -0.05, 0.3);
    cairo_line_to(cr, -0.05, -0.4);
    cairo_line_to(cr, 0.45, -0.5);
    cairo_line_to(cr, 0.45, 0.2);
    whiteStroke(cr, 0.1);
}

void speakerSign(cairo_t* cr) {
    cairo_move_to(cr, -0.45, -0.15);
    cairo_line_to(cr, -0.25, -0.15);
    cairo_line_to(cr, 0.0, -0.4);
    cairo_line_to(cr, 0.0, 0.4);
    cairo_line_to(cr, -0.25, 0.15);
    cairo_line_to(cr, -0.45, 0.15);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    // The sound waves open to the right: 0.8 radians, about 46 degrees, above and below the axis.
    cairo_arc(cr, 0.05, 0, 0.22, -0.8, 0.8);
    whiteStroke(cr, 0.08);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.05, 0, 0.4, -0.8, 0.8);
    whiteStroke(cr, 0.08);
}

void questionSign(cairo_t* cr) {
    cairo_save(cr);
    // The label is sized in fortieths of the unit box, so 46 becomes 1.15 units, about 53 pixels
    // on the 96 pixel help button.
    cairo_scale(cr, 1.0 / 40, 1.0 / 40);
    WordArt::paintLabel(cr, "?", 46, WordArt::sugar(), 0, 0);
    cairo_restore(cr);
}

void forbidden(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 3, h / 2 - 3);
    // Ring and slash form one path. The slash ends at 0.58 * 1.414 = 0.82 from the centre, on the
    // ring itself. The dark stroke is wider by 0.05 on both sides and shows as an outline; the
    // rest stays transparent, so the switch below remains visible.
    Shapes::circle(cr, 0, 0, 0.82);
    cairo_move_to(cr, -0.58, -0.58);
    cairo_line_to(cr, 0.58, 0.58);
    cairo_set_line_width(cr, 0.28);
    Palette::ink().use(cr, 0.6);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.18);
    Rgb::hex(0xe8337a).use(cr);
    cairo_stroke(cr);
}

void bigStar(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    // The margin is 6 pixels here and in starSlot, although this picture is four times as large.
    // Shown at a quarter, the star's unit is 234 / 4 = 58.5 pixels against the slot's 54, so it
    // covers the slot.
    cairo_scale(cr, w / 2 - 6, h / 2 - 6);
    CandyPainter::glow(cr, Shapes::star, Rgb::hex(0xffe680), 0.16, 0.5);
    CandyPainter::candy(cr, Shapes::star, Palette::gold());
    CandyPainter::sparkle(cr, -0.3, -0.3, 0.22, 0.9);
}

void starSlot(cairo_t* cr, double w, double h) {
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 6, h / 2 - 6);
    Shapes::star(cr);
    Rgb::hex(0x8f6ad8).fill(cr, 0.35);
    Shapes::star(cr);
    cairo_set_line_width(cr, 0.06);
    Rgb::hex(0x8f6ad8).use(cr, 0.7);
    cairo_stroke(cr);
}

void tick(cairo_t* cr, double w, double h) {
    inUnitBox(cr, w, h, 2, disc, Palette::piece(5));
    // inUnitBox has restored the context, so the unit box is set up again for the sign, with the
    // same margin.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 2, h / 2 - 2);
    cairo_move_to(cr, -0.42, 0.02);
    cairo_line_to(cr, -0.1, 0.34);
    cairo_line_to(cr, 0.46, -0.3);
    whiteStroke(cr, 0.24);
}

void cross(cairo_t* cr, double w, double h) {
    inUnitBox(cr, w, h, 2, disc, Palette::piece(1));
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2 - 2, h / 2 - 2);
    cairo_move_to(cr, -0.32, -0.32);
    cairo_line_to(cr, 0.32, 0.32);
    cairo_move_to(cr, 0.32, -0.32);
    cairo_line_to(cr, -0.32, 0.32);
    whiteStroke(cr, 0.24);
}

// The target panel's tray on the loss card.
void tray(cairo_t* cr, double w, double h) {
    // Laid out in pixels and not in the unit box, so the corners stay round on a picture of 460 x
    // 130.
    Shapes::roundedRect(cr, 2, 2, w - 4, h - 4, 30);
    Rgb::hex(0xc9a6ff).fill(cr, 0.45);
}

// The letter height is given by the caller and does not follow the picture's size, so a longer
// text needs a wider picture or a smaller height.
PopupArt::Draw title(const std::string& text, const StrokeFont::Style& style, double height) {
    return [text, style, height](cairo_t* cr, double w, double h) { WordArt::paintLabel(cr, text, height, style, w / 2, h / 2); };
}

// EndPopupLayout refers to these paths as text, so a renamed picture must be renamed there too. It
// builds the music and sound paths from the button's name, and uses the again button on both the
// win and the loss card.
void buttons(AssetSet& assets) {
    PopupArt::add(assets, "GameWinLayer/bt_next.png", 200, 80, wordButton("NEXT", Palette::piece(5)));
    PopupArt::add(assets, "GameWinLayer/bt_again.png", 200, 80, wordButton("AGAIN", Palette::piece(6)));
    PopupArt::add(assets, "GameWinLayer/bt_home.png", 80, 80, roundButton(Palette::sky(), houseSign));
    PopupArt::add(assets, "PauseLayer/bt_resume.png", 240, 84, wordButton("RESUME", Palette::piece(5)));
    PopupArt::add(assets, "PauseLayer/bt_exit.png", 240, 84, wordButton("EXIT", Palette::piece(1)));
    PopupArt::add(assets, "PauseLayer/bt_help.png", 96, 96, roundButton(Palette::piece(2), questionSign));
    PopupArt::add(assets, "PauseLayer/bt_music.png", 96, 96, roundButton(Palette::piece(3), noteSign));
    PopupArt::add(assets, "PauseLayer/bt_sound.png", 96, 96, roundButton(Palette::piece(4), speakerSign));
    PopupArt::add(assets, "PauseLayer/forbidden.png", 96, 96, forbidden);
}

}  // namespace

void EndPopupArt::generate(AssetSet& assets) {
    PopupArt::add(assets, "public/popup_tall.png", 540, 700, PopupArt::card);
    PopupArt::add(assets, "GameWinLayer/title.png", 500, 80, title("LEVEL COMPLETE", WordArt::honey(), 38));
    // Four times its place on the card: the star lands from four times its size and is
    // never drawn larger than its picture.
    PopupArt::add(assets, "GameWinLayer/star_big.png", 480, 480, bigStar);
    // The slot is 120 pixels, a quarter of the big star's 480, which matches the star's scale of
    // 0.25 in the layout.
    PopupArt::add(assets, "GameWinLayer/star_slot.png", 120, 120, starSlot);
    PopupArt::add(assets, "GameLossLayer/title.png", 460, 80, title("LEVEL FAILED", WordArt::berry(), 42));
    PopupArt::add(assets, "GameWinLayer/score_word.png", 160, 44, title("SCORE", WordArt::berry(), 32));
    PopupArt::add(assets, "GameLossLayer/out_of_moves.png", 360, 50, title("OUT OF MOVES", WordArt::berry(), 34));
    PopupArt::add(assets, "GameLossLayer/tick.png", 40, 40, tick);
    PopupArt::add(assets, "GameLossLayer/cross.png", 40, 40, cross);
    PopupArt::add(assets, "GameLossLayer/tray.png", 460, 130, tray);
    PopupArt::add(assets, "PauseLayer/title.png", 320, 90, title("PAUSED", WordArt::honey(), 56));
    buttons(assets);
}
