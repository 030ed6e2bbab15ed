/*
 * Picks some of the PNG pictures in an asset set and paints them side by side into one PNG for
 * checking by eye. write() collects the paths that onSheet() accepts, sizes a canvas for them and
 * has drawSlot() paint each one at its number, left to right and then down. The finished sheet
 * goes to disk last, and the state of that stream is the result.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "tools/assetgen/AssetSet.h"
#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PngImage.h"

namespace {

constexpr int kSlot = 96;
constexpr int kColumns = 12;

bool onSheet(const std::string& path) {
    // The length test comes first because compare() throws when its start lies past the end, as
    // size() - 4 would for a shorter path.
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".png") != 0) return false;
    for (const char* folder : {"element/", "obstruction/", "effect/", "GameLayer/combo", "GuideLayer/", "public/"})
        if (path.rfind(folder, 0) == 0) return true;
    return false;
}

void drawSlot(const Canvas& sheet, const PngImage& image, int slot) {
    int x = (slot % kColumns) * kSlot, y = (slot / kColumns) * kSlot;
    cairo_t* cr = sheet.cr();
    ((slot + slot / kColumns) % 2 ? Palette::boardLight() : Palette::boardDark()).use(cr);
    cairo_rectangle(cr, x, y, kSlot, kSlot);
    cairo_fill(cr);
    // The longer side becomes 88 pixels, leaving 4 on either side, so small pictures are enlarged
    // too.
    double scale = (kSlot - 8.0) / std::max(image.width(), image.height());
    double left = x + (kSlot - image.width() * scale) / 2, top = y + (kSlot - image.height() * scale) / 2;
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, image.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

bool ContactSheet::write(const AssetSet& assets, const std::string& file) {
    std::vector<const std::string*> pictures;
    for (const auto& [path, bytes] : assets.files())
        if (onSheet(path)) pictures.push_back(&bytes);
    // Rounds up to whole rows: 13 pictures give 24 / 12 = 2, and none still gives one row.
    int rows = std::max<int>(1, (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns);
    Canvas sheet(kColumns * kSlot, rows * kSlot);
    for (size_t i = 0; i < pictures.size(); ++i) {
        PngImage image(*pictures[i]);
        // A picture that fails to decode leaves its slot unpainted but keeps its number, so later
        // ones do not shift.
        if (image.ok()) drawSlot(sheet, image, static_cast<int>(i));
    }
    std::string png = sheet.png();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!out) std::fprintf(stderr, "assetgen: cannot write %s\n", file.c_str());
    return static_cast<bool>(out);
}
