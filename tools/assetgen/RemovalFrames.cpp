/*
 * Makes the three pictures of a piece's removal from the piece's own picture: a whitened, cracked
 * and slightly larger copy, then four quarters moving apart, then a ring of crumbs in its mean
 * colour. generate() paints each on a new canvas of the source's size and stores it under
 * framePath(). generateRainbow() needs no source and draws rings of coloured dots instead. Both
 * axes are centred from the width alone, so source pictures are expected to be square.
 */
#include "tools/assetgen/RemovalFrames.h"

#include <cmath>
#include <string>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/CandyPainter.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/Rng.h"
#include "tools/assetgen/Shapes.h"

namespace {

std::string framePath(int number, int frame) {
    return "effect/remove_ani_" + std::to_string(number) + "_" + std::to_string(frame) + ".png";
}

// The alpha-weighted mean colour of a picture.
Rgb meanColour(const Canvas& picture) {
    // Finishes any pending drawing, since the pixels are read straight from memory below.
    cairo_surface_flush(picture.surface());
    const unsigned char* data = cairo_image_surface_get_data(picture.surface());
    int stride = cairo_image_surface_get_stride(picture.surface());
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            // Bytes lie in memory as blue, green, red, alpha, so 2 - c yields red first.
            for (int c = 0; c < 3; ++c) sum[c] += p[2 - c];
            weight += p[3];
        }
    // Colours are premultiplied, so dividing their sum by the alpha sum gives the weighted mean:
    // an opaque red pixel (255 of 255) and a half clear one (128 of 128) give 383 / 383 = 1. A
    // fully transparent picture has no weight, and cream avoids dividing by zero.
    if (weight <= 0) return Palette::cream().base;
    return Rgb{sum[0] / weight, sum[1] / weight, sum[2] / weight};
}

void flashFrame(const Canvas& frame, const Canvas& picture) {
    cairo_t* cr = frame.cr();
    double half = picture.width() / 2.0;
    // Moves the centre to the origin and back, so the picture grows evenly: at 64 pixels, about
    // 2.6 on each side.
    cairo_translate(cr, half, half);
    cairo_scale(cr, 1.08, 1.08);
    cairo_translate(cr, -half, -half);
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_paint(cr);
    // The white wash and the cracks go onto a separate layer, which is then painted through the
    // picture's alpha. Painted directly, the wash would whiten the transparent surroundings too.
    cairo_push_group(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_paint(cr);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, half - 18, half - 14);
    cairo_line_to(cr, half - 4, half - 2);
    cairo_line_to(cr, half - 8, half + 16);
    cairo_move_to(cr, half - 4, half - 2);
    cairo_line_to(cr, half + 16, half - 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_mask_surface(cr, picture.surface(), 0, 0);
}

void shardsFrame(const Canvas& frame, const Canvas& picture) {
    cairo_t* cr = frame.cr();
    double half = picture.width() / 2.0;
    for (int q = 0; q < 4; ++q) {
        // q counts the quarters as top left, top right, bottom left, bottom right. Each moves 6
        // pixels outwards on both axes and turns about 10 degrees, diagonal partners the same way.
        double sx = q % 2 ? 1 : -1, sy = q / 2 ? 1 : -1;
        cairo_save(cr);
        cairo_translate(cr, half + sx * 6, half + sy * 6);
        cairo_rotate(cr, sx * sy * 0.18);
        // The origin is now the picture's centre, so this rectangle covers just the one quarter
        // and the clip cuts the rest away. The restore must end each pass: clips intersect, and
        // without it the next quarter would come out empty.
        cairo_rectangle(cr, sx < 0 ? -half : 0, sy < 0 ? -half : 0, half, half);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture.surface(), -half, -half);
        cairo_paint_with_alpha(cr, 0.9);
        cairo_restore(cr);
    }
    CandyPainter::sparkle(cr, half, half, 7, 0.9);
}

void crumbsFrame(const Canvas& frame, const Rgb& colour, int seed) {
    cairo_t* cr = frame.cr();
    double half = frame.width() / 2.0;
    // Seeding with the picture's number gives each one its own scatter, repeated exactly on every
    // run.
    Rng rng(static_cast<uint64_t>(seed));
    for (int i = 0; i < 12; ++i) {
        // Crumbs sit 30 degrees apart, and the jitter of 0.2 radians (about 11 degrees) is less
        // than half that gap, so neighbours never change places.
        double a = i * M_PI / 6 + rng.range(-0.2, 0.2), r = half * rng.range(0.62, 0.9);
        double x = half + r * std::cos(a), y = half + r * std::sin(a), s = rng.range(2.5, 4.5);
        Shapes::polygon(cr, {{x, y - s}, {x + s, y + s * 0.7}, {x - s, y + s * 0.6}}, 0.8);
        (i % 2 ? colour.lighter(0.35) : colour.darker(0.1)).fill(cr, 0.85);
    }
    CandyPainter::sparkle(cr, half, half, 10, 0.8);
}

}  // namespace

void RemovalFrames::generate(AssetSet& assets, int number, const Canvas& picture) {
    Canvas flash(picture.width(), picture.height());
    flashFrame(flash, picture);
    assets.add(framePath(number, 1), flash.png());
    Canvas shards(picture.width(), picture.height());
    shardsFrame(shards, picture);
    assets.add(framePath(number, 2), shards.png());
    Canvas crumbs(picture.width(), picture.height());
    crumbsFrame(crumbs, meanColour(picture), number);
    assets.add(framePath(number, 3), crumbs.png());
}

void RemovalFrames::generateRainbow(AssetSet& assets, int number, int size) {
    for (int frame = 1; frame <= 3; ++frame) {
        Canvas canvas(size, size);
        cairo_t* cr = canvas.cr();
        // Over the three frames the ring widens to 0.69, 0.83 and 0.97 of the half size, while the
        // dots shrink from 5 to 3.5 to 2 and fade from 0.8 to 0.6 to 0.4.
        double half = size / 2.0, radius = half * (0.55 + frame * 0.14);
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6 + frame * 0.3;
            Shapes::circle(cr, half + radius * std::cos(a), half + radius * std::sin(a), 6.5 - frame * 1.5);
            // Twelve dots run through six colours twice, so dots opposite each other match.
            Palette::piece(i % 6 + 1).base.fill(cr, 1.0 - frame * 0.2);
        }
        CandyPainter::sparkle(cr, half, half, 14 - frame * 3, 0.9);
        assets.add(framePath(number, frame), canvas.png());
    }
}
