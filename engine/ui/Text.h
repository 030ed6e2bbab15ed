#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace eng {

// A line of text in the default font, drawn by a Label the widget keeps (not a child).
// Its size is the text's until set explicitly; a set size becomes the text area the text
// is aligned in. Anchor the middle. The text colour is its own; the widget's colour and
// opacity tint it as they tint any widget.
class Text : public Widget {
public:
    static constexpr const char* DEFAULT_FONT = "DejaVu Sans";

    ENG_CREATE_FUNC(Text)
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return _font; }
    void setFontSize(float size);
    float getFontSize() const { return _fontSize; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(_outlineColor, 0); }
    int getOutlineWidth() const { return _outlineWidth; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _alignment; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    ~Text() override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;
    void onColorChanged() override;
    void onOpacityChanged() override;
    void onSizeChanged() override { placeLabel(); }

private:
    void refresh();
    void placeLabel();

    Label* _label = nullptr;
    std::string _text;
    std::string _font = DEFAULT_FONT;
    float _fontSize = 20;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _outlineColor{0, 0, 0, 255};
    int _outlineWidth = 0;
    TextHAlignment _alignment = TextHAlignment::CENTER;
};

}  // namespace eng
