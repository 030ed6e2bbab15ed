#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

// A digit-atlas label: a picture of equal glyph cells, read left to right and top to
// bottom, cell i holding the character `startChar` + i. Each character of the string is
// drawn as its cell, one cell wide, in a row from the left. A character the atlas lacks
// leaves its cell empty. The size follows the string (count x cell width, cell height)
// every time it changes. Anchor the middle.
class TextAtlas : public Widget {
public:
    ENG_CREATE_FUNC(TextAtlas)
    static TextAtlas* create(const std::string& text, const std::string& atlasPath, float cellWidth,
                             float cellHeight, char startChar);
    bool init() override;

    // The atlas and the string together. False when the picture cannot be loaded.
    bool setProperty(const std::string& text, const std::string& atlasPath, float cellWidth, float cellHeight,
                     char startChar);
    bool setAtlas(const std::string& atlasPath);
    void setCellSize(float width, float height);
    void setStartChar(char startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    size_t getStringLength() const { return _text.size(); }
    const std::string& getAtlasPath() const { return _atlas.getPath(); }
    Size getCellSize() const { return Size(_cellWidth, _cellHeight); }
    char getStartChar() const { return _startChar; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;

private:
    void layOut();
    // The cell of `c` as fractions of the atlas; false when the atlas has no such cell.
    bool cellOf(char c, Rect& uv) const;

    WidgetPicture _atlas;
    std::string _text;
    float _cellWidth = 0;
    float _cellHeight = 0;
    char _startChar = '0';
};

}  // namespace eng
