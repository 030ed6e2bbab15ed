/*
 * Paints three standing figures, one picture for each role from 1 to 3. Each is built back to
 * front: ground shadow, limbs, torso, then head, so later parts cover the joins of earlier ones.
 * The role number picks both the colours (outfit) and the torso's outline (torso), and the two
 * must agree. Body and head are each drawn in unit space under their own transform.
 */
#include "tools/assetgen/RoleArt.h"

#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/HeadArt.h"
#include "tools/assetgen/Shapes.h"

namespace {

struct Outfit {
    CandyColour clothes;
    CandyColour trim;
    CandyColour shoes;
};

// Any role other than 1 or 2 falls through to the last outfit, just as torso falls through to the
// coat.
Outfit outfit(int role) {
    if (role == 1) return Outfit{Palette::piece(7), Palette::cream(), Palette::berry()};
    if (role == 2) return Outfit{Palette::piece(6), CandyColour{Rgb{1, 1, 1}, Rgb{1, 1, 1}, Rgb::hex(0x9a8aa0)},
                                 Palette::chocolate()};
    return Outfit{Palette::sky(), CandyColour{Rgb{1, 1, 1}, Rgb{1, 1, 1}, Rgb::hex(0x8ab0d0)}, Palette::piece(4)};
}

void dress(cairo_t* cr) { Shapes::polygon(cr, {{-0.32, -0.5}, {0.32, -0.5}, {0.62, 0.42}, {-0.62, 0.42}}, 0.14); }
void chubby(cairo_t* cr) { Shapes::ellipse(cr, 0, 0, 0.6, 0.52); }
void coat(cairo_t* cr) { Shapes::roundedRect(cr, -0.46, -0.5, 0.92, 0.96, 0.3); }

void limbs(cairo_t* cr, const Outfit& o) {
    CandyColour skin{Rgb::hex(0xffe2cc), Rgb::hex(0xfff4ea), Rgb::hex(0xd9967a)};
    // The limbs are mirrored by the sign of side: the legs span x 0.13 to 0.31 on one side and
    // -0.31 to -0.13 on the other.
    for (double side : {-1.0, 1.0}) {
        CandyPainter::body(cr, [side](cairo_t* c) { Shapes::roundedRect(c, side * 0.22 - 0.09, 0.3, 0.18, 0.5, 0.08); }, skin);
        CandyPainter::body(cr, [side](cairo_t* c) { Shapes::ellipse(c, side * 0.26, 0.82, 0.18, 0.1); }, o.shoes);
        CandyPainter::body(cr, [side](cairo_t* c) { Shapes::ellipse(c, side * 0.6, -0.06, 0.12, 0.28, side * -25); }, skin);
    }
}

void torso(cairo_t* cr, int role, const Outfit& o) {
    if (role == 1) {
        CandyPainter::body(cr, dress, o.clothes);
        CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.5, 0.28, 1.0, 0.14, 0.07); }, o.trim);
    } else if (role == 2) {
        CandyPainter::body(cr, chubby, o.clothes);
        CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.3, -0.3, 0.6, 0.72, 0.2); }, o.trim);
    } else {
        CandyPainter::body(cr, coat, o.clothes);
        for (double y : {-0.22, 0.02, 0.26}) {
            Shapes::circle(cr, 0, y, 0.05);
            Rgb{1, 1, 1}.fill(cr);
        }
        CandyPainter::body(cr, [](cairo_t* c) { Shapes::roundedRect(c, -0.5, -0.56, 1.0, 0.18, 0.09); }, o.trim);
    }
    // The gloss has to follow the outline the torso was filled with, so a new role needs a case
    // here as well as in the branches above.
    CandyPainter::gloss(cr, role == 1 ? CandyPainter::Shape(dress) : (role == 2 ? CandyPainter::Shape(chubby) : coat), 0.5);
}

void body(cairo_t* cr, int role) {
    Outfit o = outfit(role);
    cairo_save(cr);
    cairo_translate(cr, 80, 150);
    cairo_scale(cr, 70, 70);
    CandyPainter::shadow(cr, [](cairo_t* c) { Shapes::ellipse(c, 0, 0.9, 0.6, 0.12); }, 0, 0.25);
    limbs(cr, o);
    torso(cr, role, o);
    cairo_restore(cr);
    // The body's transform is dropped first, because the head has its own scale. One unit below
    // its centre is y = 62 + 52 = 114, level with the torso's top edge at about 115.
    cairo_save(cr);
    cairo_translate(cr, 80, 62);
    cairo_scale(cr, 52, 52);
    HeadArt::drawHead(cr, role);
    cairo_restore(cr);
}

}  // namespace

void RoleArt::generate(AssetSet& assets) {
    for (int role = 1; role <= 3; ++role) {
        Canvas canvas(160, 220);
        body(canvas.cr(), role);
        assets.add("public/role_body_" + std::to_string(role) + ".png", canvas.png());
    }
}
