/*
 * Collects shrunk shots with their names and lays them out on a grid. add keeps the two lists in
 * step and raises the common cell height to the tallest shot, so compose belongs after the last
 * add.
 */
#include "tools/gallery/GallerySheet.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/FileReader.h"
#include "engine/render/TextRasterizer.h"
#include "tools/gallery/PictureOps.h"

bool GallerySheet::add(const std::string& path) {
    eng::Image shot = PictureOps::load(path);
    // Returns before anything is stored, so a failed shot leaves no empty cell.
    if (shot.empty()) return false;
    _shots.push_back(PictureOps::shrink(shot, _cellWidth));
    _cellHeight = std::max(_cellHeight, _shots.back().height);
    _names.push_back(std::filesystem::path(path).stem().string());
    return true;
}

eng::Image GallerySheet::label(const std::string& text) const {
    eng::TextStyle style;
    style.fontPath = eng::FileReader::getInstance()->fullPathForFilename(eng::TextRasterizer::kDefaultFontFile);
    style.fontSize = 12;
    style.hAlign = eng::TextHAlignment::CENTER;
    style.dimensions = eng::Size(static_cast<float>(_cellWidth), LABEL_HEIGHT);
    return eng::TextRasterizer::getInstance()->render(text, style);
}

eng::Image GallerySheet::compose() const {
    const int count = static_cast<int>(_shots.size());
    // Rounds up: 7 shots in 3 columns need (7 + 2) / 3 = 3 rows. An empty sheet still gets one
    // row.
    const int rows = std::max(1, (count + _columns - 1) / _columns);
    const int across = _cellWidth + GAP, down = _cellHeight + LABEL_HEIGHT + GAP;
    eng::Image sheet = eng::Image::blank(GAP + _columns * across, GAP + rows * down);
    PictureOps::fill(sheet, 40, 34, 52);
    for (int i = 0; i < count; ++i) {
        const int left = GAP + (i % _columns) * across, top = GAP + (i / _columns) * down;
        PictureOps::paste(_shots[i], sheet, left, top);
        // Placed below the full cell height, so names line up across a row even under shorter
        // shots.
        PictureOps::paste(label(_names[i]), sheet, left, top + _cellHeight);
    }
    return sheet;
}
