#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

// The contact sheet of the gallery: every shot shrunk to one cell width, in rows of
// `columns`, each with its name written under it.
class GallerySheet {
public:
    GallerySheet(int columns, int cellWidth) : _columns(columns), _cellWidth(cellWidth) {}

    // False when a shot cannot be read (the line naming it is written by then).
    bool add(const std::string& path);
    eng::Image compose() const;

private:
    static constexpr int GAP = 6;
    static constexpr int LABEL_HEIGHT = 18;

    eng::Image label(const std::string& text) const;

    int _columns;
    int _cellWidth;
    int _cellHeight = 0;
    std::vector<std::string> _names;
    std::vector<eng::Image> _shots;
};
