/*
 * Draws a string by mapping each byte to a cell of one picture. Changes to the string or cells go
 * through layOut(), which resizes the widget at once, while cellOf() finds the texture cells only
 * during drawing.
 */
#include "engine/ui/TextAtlas.h"

namespace eng {

TextAtlas* TextAtlas::create(const std::string& text, const std::string& atlasPath, float cellWidth,
                             float cellHeight, char startChar) {
    TextAtlas* atlas = create();
    if (atlas) atlas->setProperty(text, atlasPath, cellWidth, cellHeight, startChar);
    return atlas;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool TextAtlas::setProperty(const std::string& text, const std::string& atlasPath, float cellWidth,
                            float cellHeight, char startChar) {
    _text = text;
    _startChar = startChar;
    setCellSize(cellWidth, cellHeight);
    return setAtlas(atlasPath);
}

bool TextAtlas::setAtlas(const std::string& atlasPath) {
    bool loaded = _atlas.load(atlasPath);
    layOut();
    return loaded;
}

void TextAtlas::setCellSize(float width, float height) {
    _cellWidth = width > 0 ? width : 0;
    _cellHeight = height > 0 ? height : 0;
    layOut();
}

void TextAtlas::setStartChar(char startChar) {
    _startChar = startChar;
    layOut();
}

void TextAtlas::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layOut();
}

void TextAtlas::layOut() {
    // The base setter leaves the follow-content flag alone but does not call the size hook, hence
    // the call below. The count is in bytes, so a multi-byte character takes several cells.
    Node::setContentSize(Size(_cellWidth * static_cast<float>(_text.size()), _cellHeight));
    onSizeChanged();
    markDirty();
}

bool TextAtlas::cellOf(char c, Rect& uv) const {
    Size atlas = _atlas.getSize();
    // Also refuses an empty atlas before anything is divided by its width; one that is too low
    // gives zero rows and fails the index test.
    if (_cellWidth <= 0 || _cellHeight <= 0 || atlas.width < _cellWidth) return false;
    // Unsigned values keep bytes above 127 from turning negative.
    int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(_startChar);
    // Rounding down drops partial cells. For a 100 x 40 atlas with 10 x 20 cells from '0', ':' has
    // index 10: column 0, row 1, uv (0, 0.5, 0.1, 0.5).
    int columns = static_cast<int>(atlas.width / _cellWidth);
    int rows = static_cast<int>(atlas.height / _cellHeight);
    if (index < 0 || index >= columns * rows) return false;
    float x = static_cast<float>(index % columns) * _cellWidth;
    float y = static_cast<float>(index / columns) * _cellHeight;
    uv = Rect(x / atlas.width, y / atlas.height, _cellWidth / atlas.width, _cellHeight / atlas.height);
    return true;
}

void TextAtlas::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B color = displayedColor4B();
    for (size_t i = 0; i < _text.size(); ++i) {
        Rect uv;
        // A skipped character still uses up its place, because the area is computed from i.
        if (!cellOf(_text[i], uv)) continue;
        Rect area(static_cast<float>(i) * _cellWidth, 0, _cellWidth, _cellHeight);
        _atlas.drawPart(renderer, nodeToWorld, area, uv, color);
    }
}

Widget* TextAtlas::makeEmptyCopy() const { return TextAtlas::create(); }

void TextAtlas::copyKindSettings(const Widget* from) {
    auto* atlas = static_cast<const TextAtlas*>(from);
    _atlas = atlas->_atlas;
    _text = atlas->_text;
    _cellWidth = atlas->_cellWidth;
    _cellHeight = atlas->_cellHeight;
    _startChar = atlas->_startChar;
    layOut();
}

}  // namespace eng
