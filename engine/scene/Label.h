#pragma once

#include <string>

#include "engine/render/GlyphLayout.h"
#include "engine/render/TextStyle.h"
#include "engine/scene/Node.h"

namespace eng {

class Texture;

// Text in the default font (DejaVu Sans, shipped in res/fonts/) or a font file the game
// names, set by the TextRasterizer into a texture the first time it is drawn after its text or style
// changed. Anchor the middle; the content size is the text's size, or the dimensions
// where set (0 means "as large as the text"), and it is known at once, without drawing.
// The text colour is the node's displayed colour with the text colour's alpha
// (setTextColor sets both; setColor and tint actions change it too); the outline adds
// `width` units around the glyphs and keeps its own colour. Opacity fades the whole.
// Without the font (not found) the size is estimated and nothing is drawn.
// A glyph font (a ".glyphs" file, GlyphLayout) is drawn from its picture instead, one quad
// a glyph from one texture: its colours and outline are the picture's, which the node's
// colour tints (white leaves them as drawn); enableOutline changes nothing then. A glyph
// font that cannot be read falls back to the default font.
class Label : public Node {
public:
    static Label* create();
    // `font` names a font file (".ttf") the file reader can find; anything else, "" or a
    // family name, means the default font.
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size);
    bool initWithSystemFont(const std::string& text, const std::string& font, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _style.fontSize; }
    void setTextColor(const Color4B& color);
    Color4B getTextColor() const;
    void enableOutline(const Color4B& color, int width);
    void disableOutline();
    int getOutlineWidth() const { return _style.outlineWidth; }
    void setAlignment(TextHAlignment h, TextVAlignment v = TextVAlignment::CENTER);
    TextHAlignment getHorizontalAlignment() const { return _style.hAlign; }
    TextVAlignment getVerticalAlignment() const { return _style.vAlign; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _style.dimensions; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The texture of the last draw (null before the first, or without the font); a glyph
    // font's picture.
    Texture* getTexture() const { return _glyphFont ? _glyphPicture : _texture; }
    // The glyphs as set in the box; empty unless the font is a glyph font.
    const std::vector<GlyphLayout::Placed>& getGlyphs() const { return _glyphs.glyphs(); }
    size_t getLineCount() const { return _glyphs.lineCount(); }
    ~Label() override;

protected:
    void onColorChanged() override;

private:
    void styleChanged();
    void rasterize();
    TextStyle currentStyle() const;
    void useGlyphFont(const std::string& font);
    void drawGlyphs(Renderer& renderer, const AffineTransform& nodeToWorld);

    std::string _text;
    TextStyle _style;
    uint8_t _textAlpha = 255;
    Texture* _texture = nullptr;
    bool _stale = true;
    const GlyphFont* _glyphFont = nullptr;
    Texture* _glyphPicture = nullptr;
    GlyphLayout _glyphs;
};

}  // namespace eng
