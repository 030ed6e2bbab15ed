#include "tools/assetgen/TurnPhoneArt.h"

#include <cmath>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Rgb.h"
#include "tools/assetgen/Shapes.h"
#include "tools/assetgen/WordArt.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 420;
// The phone's body in its upright shape, and the page's own background behind it.
constexpr double kPhoneW = 96;
constexpr double kPhoneH = 176;
constexpr unsigned kPlum = 0x2a1838;

// A phone centred on (x, y), turned by `degrees`: a candy-pink body, a light screen.
void phone(cairo_t* cr, double x, double y, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * M_PI / 180);
    Shapes::roundedRect(cr, -kPhoneW / 2, -kPhoneH / 2, kPhoneW, kPhoneH, 18);
    Rgb::hex(0xff6fae).fill(cr);
    Shapes::roundedRect(cr, -kPhoneW / 2 + 10, -kPhoneH / 2 + 22, kPhoneW - 20, kPhoneH - 44, 6);
    Rgb::hex(0xfff4fa).fill(cr);
    Shapes::circle(cr, 0, kPhoneH / 2 - 11, 5);
    Rgb::hex(0xfff4fa).fill(cr);
    cairo_restore(cr);
}

// A quarter turn from the lying phone to the standing one, with its head.
void arrow(cairo_t* cr, double x, double y) {
    cairo_set_line_width(cr, 12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_arc(cr, x, y + 40, 70, -M_PI * 0.85, -M_PI * 0.15);
    Rgb::hex(0xffd84a).use(cr);
    cairo_stroke(cr);
    const double tipX = x + 70 * std::cos(-M_PI * 0.15);
    const double tipY = y + 40 + 70 * std::sin(-M_PI * 0.15);
    cairo_move_to(cr, tipX + 16, tipY - 22);
    cairo_line_to(cr, tipX + 14, tipY + 14);
    cairo_line_to(cr, tipX - 20, tipY + 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void turnPhone(cairo_t* cr, double w, double h) {
    Rgb::hex(kPlum).use(cr);
    cairo_paint(cr);
    phone(cr, w * 0.22, h * 0.42, 90);
    arrow(cr, w * 0.5, h * 0.3);
    phone(cr, w * 0.78, h * 0.42, 0);
    WordArt::paintLabel(cr, "TURN YOUR PHONE", 54, WordArt::sugar(), w / 2, h * 0.86);
}

}  // namespace

void TurnPhoneArt::generate(AssetSet& assets) {
    assets.add("web/turn_phone.png", Canvas::drawn(kWidth, kHeight, turnPhone));
}
