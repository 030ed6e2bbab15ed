/*
 * Sets a string into a box and draws it by one of two paths. A change of text or style goes
 * through styleChanged, which measures at once, so the content size is right before anything is
 * drawn. With a font file, draw rasterizes the text into a texture when the stale flag is set,
 * then draws that texture as one quad. With a glyph font, draw skips the rasterizer and emits a
 * quad for each placed glyph from a shared picture.
 */
#include "engine/scene/Label.h"

#include "engine/io/FileReader.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Both tests must pass for the named file to be used: "title.ttf" that cannot be found, and "" or
// a family name without the ending, go on to the default font.
std::string fontPathFor(const std::string& font) {
    FileReader* reader = FileReader::getInstance();
    if ((endsWith(font, ".ttf") || endsWith(font, ".otf")) && reader->isFileExist(font))
        return reader->fullPathForFilename(font);
    // Unfound, the bare name goes on, so that the rasterizer's one line names what is missing.
    const char* fallback = TextRasterizer::kDefaultFontFile;
    return reader->isFileExist(fallback) ? reader->fullPathForFilename(fallback) : fallback;
}
}  // namespace

Label* Label::create() { return createWithSystemFont("", "", 12); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size) {
    return createWith(&Label::initWithSystemFont, text, font, size);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& font, float size) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _text = text;
    _style.fontPath = fontPathFor(font);
    // A size of zero or less becomes 1 here, whereas setSystemFontSize ignores such a value and
    // keeps the old size.
    _style.fontSize = size > 0 ? size : 1;
    // This has to come before styleChanged, which picks the layout or the rasterizer's measure by
    // whether _glyphFont is set.
    if (GlyphFont::isGlyphFontName(font)) useGlyphFont(font);
    styleChanged();
    return true;
}

// Without its picture the font is no use: the default font stands in.
void Label::useGlyphFont(const std::string& font) {
    const GlyphFont* glyphs = GlyphFont::get(font);
    Texture* picture = glyphs ? TextureCache::getInstance()->addImage(glyphs->picture()) : nullptr;
    if (!picture) return;
    // The label holds its own reference until its destructor. Font and picture are set together,
    // after the null check, so a non-null _glyphFont means that drawGlyphs has a picture.
    picture->retain();
    _glyphFont = glyphs;
    _glyphPicture = picture;
}

Label::~Label() {
    if (_texture) _texture->release();
    if (_glyphPicture) _glyphPicture->release();
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    styleChanged();
}

void Label::setSystemFontSize(float size) {
    if (size <= 0 || size == _style.fontSize) return;
    _style.fontSize = size;
    styleChanged();
}

void Label::setTextColor(const Color4B& color) {
    // The node's colour has no alpha, so the text's alpha is kept beside it and joined to the
    // displayed colour again in currentStyle.
    _textAlpha = color.a;
    setColor(Color3B(color.r, color.g, color.b));
    _stale = true;
}

Color4B Label::getTextColor() const { return Color4B(getColor(), _textAlpha); }

void Label::enableOutline(const Color4B& color, int width) {
    _style.outlineColor = color;
    _style.outlineWidth = width > 0 ? width : 0;
    styleChanged();
}

void Label::disableOutline() { enableOutline(_style.outlineColor, 0); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _style.hAlign = h;
    _style.vAlign = v;
    styleChanged();
}

void Label::setDimensions(float width, float height) {
    _style.dimensions = Size(width > 0 ? width : 0, height > 0 ? height : 0);
    styleChanged();
}

// Colour changes (tints) re-set the text on the next draw; the box stays as it is.
void Label::onColorChanged() { _stale = true; }

void Label::styleChanged() {
    _stale = true;
    // The layout is made first because the content size is read from it.
    if (_glyphFont) _glyphs = GlyphLayout::make(*_glyphFont, _text, _style);
    setContentSize(_glyphFont ? _glyphs.size() : TextRasterizer::getInstance()->measure(_text, _style));
    markDirty();
}

TextStyle Label::currentStyle() const {
    TextStyle style = _style;
    style.color = Color4B(getDisplayedColor(), _textAlpha);
    return style;
}

// The flag is cleared before rendering, so text that gives an empty image is not rendered again on
// each frame: _texture stays null and draw returns early until the next change.
void Label::rasterize() {
    _stale = false;
    Image image = TextRasterizer::getInstance()->render(_text, currentStyle());
    Texture* texture = image.empty() ? nullptr : Texture::createWithImage(std::move(image), "label:" + _text);
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

void Label::drawGlyphs(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size picture = _glyphPicture->getContentSize();
    // The text's alpha and the node's opacity multiply: 128 and 128 give 16384 / 255, cut to 64.
    const Color4B tint(getDisplayedColor(), static_cast<uint8_t>(_textAlpha * getDisplayedOpacity() / 255));
    for (const GlyphLayout::Placed& glyph : _glyphs.glyphs()) {
        Quad quad;
        const Rect& a = glyph.area;
        const Vec2 corners[4] = {{a.getMinX(), a.getMinY()}, {a.getMaxX(), a.getMinY()},
                                 {a.getMinX(), a.getMaxY()}, {a.getMaxX(), a.getMaxY()}};
        // Cell edges become fractions of the picture: a cell from x 32 to 48 in a picture 256 wide
        // gives u 0.125 to 0.1875. The two lower corners take v1, the cell's larger y, since y
        // grows upwards in the node but downwards in the picture.
        const float u0 = glyph.cell.getMinX() / picture.width, u1 = glyph.cell.getMaxX() / picture.width;
        const float v0 = glyph.cell.getMinY() / picture.height, v1 = glyph.cell.getMaxY() / picture.height;
        const float u[4] = {u0, u1, u0, u1}, v[4] = {v1, v1, v0, v0};
        for (int i = 0; i < 4; ++i) {
            quad.position[i] = nodeToWorld.apply(corners[i]);
            quad.u[i] = u[i];
            quad.v[i] = v[i];
            quad.color[i] = tint;
        }
        renderer.drawQuad(quad, _glyphPicture, BlendMode::ALPHA);
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_glyphFont) return drawGlyphs(renderer, nodeToWorld);
    if (_stale) rasterize();
    if (!_texture) return;
    const Size& size = getContentSize();
    const float w = _texture->getContentSize().width;
    const float h = _texture->getContentSize().height;
    Quad quad;
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
    // The texture hangs from the top of the content box. With a box 40 high and a texture 44 high,
    // top is -4 and the extra 4 units reach below the box.
    const float top = size.height - h;
    // The text colour is already in the texture, so the tint is white and carries the opacity
    // alone; a fade needs no new rasterizing.
    const Color4B tint(255, 255, 255, getDisplayedOpacity());
    for (int i = 0; i < 4; ++i) {
        quad.position[i] = nodeToWorld.apply(Vec2(corners[i].x, corners[i].y + top));
        quad.color[i] = tint;
    }
    renderer.drawQuad(quad, _texture, BlendMode::ALPHA);
}

}  // namespace eng
