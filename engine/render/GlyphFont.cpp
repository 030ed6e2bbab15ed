/*
 * Reads the metrics of a font drawn in advance and looks up its glyphs. get() keeps one parsed
 * font per full path; parse() hands the text to readLine() line by line, then checks that the
 * required parts were all there.
 */
#include "engine/render/GlyphFont.h"

#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/FileReader.h"

namespace eng {

bool GlyphFont::isGlyphFontName(const std::string& name) {
    const std::string suffix = ".glyphs";
    return name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

const GlyphFont* GlyphFont::get(const std::string& path) {
    static std::map<std::string, std::unique_ptr<GlyphFont>> fonts;
    FileReader* reader = FileReader::getInstance();
    if (!reader->isFileExist(path)) {
        log("glyph font %s: missing; the default font is used", path.c_str());
        return nullptr;
    }
    const std::string full = reader->fullPathForFilename(path);
    // Only fonts that parsed are stored, so a malformed file is read and logged again at each
    // request. The map owns fonts through unique_ptr, so returned pointers stay valid as it grows.
    auto known = fonts.find(full);
    if (known != fonts.end()) return known->second.get();
    std::string text;
    auto font = std::make_unique<GlyphFont>();
    int badLine = 0;
    if (!reader->readFile(path, text) || !parse(text, *font, badLine)) {
        log("glyph font %s: line %d is malformed; the default font is used", path.c_str(), badLine);
        return nullptr;
    }
    return (fonts[full] = std::move(font)).get();
}

// A file with no picture, no size or no glyph is malformed at its end.
bool GlyphFont::parse(const std::string& text, GlyphFont& font, int& badLine) {
    std::istringstream lines(text);
    std::string line;
    badLine = 0;
    while (std::getline(lines, line)) {
        ++badLine;
        if (!font.readLine(line)) return false;
    }
    ++badLine;
    return !font._picture.empty() && font._size > 0 && font._line > 0 && !font._glyphs.empty();
}

bool GlyphFont::readLine(const std::string& line) {
    std::istringstream in(line);
    std::string key;
    if (!(in >> key) || key[0] == '#') return true;
    if (key == "picture") return static_cast<bool>(in >> _picture);
    if (key == "size") return (in >> _size) && _size > 0;
    if (key == "line") return (in >> _line) && _line > 0;
    if (key == "caps") return static_cast<bool>(in >> _caps);
    if (key != "glyph") return false;
    unsigned code = 0;
    Glyph g;
    if (!(in >> code >> g.cell.origin.x >> g.cell.origin.y >> g.cell.size.width >> g.cell.size.height >> g.offset.x >>
          g.offset.y >> g.advance))
        return false;
    // The file counts x leftwards from the pen: 3 there becomes -3 here.
    g.offset = Vec2(-g.offset.x, g.offset.y);
    // A code listed twice keeps its last entry.
    _glyphs[code] = g;
    return g.cell.size.width >= 0 && g.cell.size.height >= 0;
}

const GlyphFont::Glyph* GlyphFont::find(char32_t code) const {
    // Only a to z are folded: 'a' (97) becomes 'A' (65), while an accented letter is looked up as
    // it stands.
    if (_caps && code >= 'a' && code <= 'z') code -= 'a' - 'A';
    auto it = _glyphs.find(code);
    return it == _glyphs.end() ? nullptr : &it->second;
}

}  // namespace eng
