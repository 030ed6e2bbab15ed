#pragma once

#include <string>

#include "tools/assetgen/GlyphAtlasArt.h"
#include "tools/assetgen/WordArt.h"
#include "tools/assetgen/XmlElement.h"

// Builders for the widget elements of the layout files (docs/layout-format.md), so that
// the screens read as a list of what goes where.
class LayoutKit {
public:
    static XmlElement panel(const std::string& name, double w, double h);
    static XmlElement node(const std::string& name, double x, double y);
    static XmlElement image(const std::string& name, const std::string& path, double x, double y);
    static XmlElement button(const std::string& name, const std::string& normal, double x, double y);
    static XmlElement atlas(const std::string& name, const WordArt::Atlas& atlas, double x, double y,
                            const std::string& text);
    static XmlElement bar(const std::string& name, const std::string& path, double x, double y);
    // Text in the game's letters (a glyph font, white: as drawn), centred in its box.
    static XmlElement text(const std::string& name, double x, double y, double w, double h, double fontSize,
                           const char* font = GlyphAtlasArt::SUGAR_FONT);
    // A timeline track with keys (frame, value, ease).
    static XmlElement track(const std::string& node, const std::string& property,
                            std::initializer_list<std::pair<double, std::string>> keys,
                            const std::string& ease = "easeInOut");
    static std::string document(const XmlElement& root, const XmlElement* timeline);
};
