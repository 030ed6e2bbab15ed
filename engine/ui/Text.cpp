/*
 * Keeps text settings in the widget and mirrors them into a label it retains itself. Most setters
 * store a value and call refresh(), which hands everything to the label, takes over its size if
 * the widget follows its content, and places it. Since the label is not a child, its position,
 * colour and opacity have to be passed on by hand.
 */
#include "engine/ui/Text.h"

namespace eng {

Text* Text::create(const std::string& text, const std::string& font, float size) {
    Text* widget = create();
    if (!widget) return nullptr;
    // The fields are set directly so that setFontName() builds the label from them and refreshes
    // just once.
    widget->_text = text;
    widget->_fontSize = size;
    widget->setFontName(font);
    return widget;
}

Text::~Text() {
    if (_label) _label->release();
}

bool Text::init() {
    if (!Widget::init()) return false;
    _label = Label::createWithSystemFont("", _font, _fontSize);
    if (!_label) return false;
    _label->retain();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    refresh();
    return true;
}

void Text::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    refresh();
}

// A label keeps the font it was made with: a new font takes a new label.
void Text::setFontName(const std::string& font) {
    Label* label = Label::createWithSystemFont(_text, font, _fontSize);
    // The old label is released only after the new one exists, so on failure both the label and
    // the font name stay as they were.
    if (!label) return;
    label->retain();
    _label->release();
    _label = label;
    _font = font;
    refresh();
}

void Text::setFontSize(float size) {
    _fontSize = size;
    refresh();
}

void Text::setTextColor(const Color4B& color) {
    _textColor = color;
    refresh();
}

void Text::enableOutline(const Color4B& color, int width) {
    _outlineColor = color;
    _outlineWidth = width > 0 ? width : 0;
    refresh();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _alignment = alignment;
    refresh();
}

// Hands every setting to the label again; the label rebuilds its picture once, when drawn.
void Text::refresh() {
    _label->setString(_text);
    _label->setSystemFontSize(_fontSize);
    _label->setTextColor(_textColor);
    if (_outlineWidth > 0) _label->enableOutline(_outlineColor, _outlineWidth);
    else _label->disableOutline();
    _label->setAlignment(_alignment, TextVAlignment::CENTER);
    if (isSizeFollowingContent()) {
        // Clears a fixed text area before the label's size is read.
        _label->setDimensions(0, 0);
        adaptContentSize(_label->getContentSize());
    }
    // Needed for an explicit size too, where adaptContentSize() is not called and so no size
    // change places the label.
    placeLabel();
    markDirty();
}

void Text::placeLabel() {
    // The size hook can run before init() has made the label.
    if (!_label) return;
    if (!isSizeFollowingContent()) _label->setDimensions(getContentSize().width, getContentSize().height);
    _label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    _label->updateDisplayedColor(getDisplayedColor());
    _label->updateDisplayedOpacity(getDisplayedOpacity());
}

void Text::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!_text.empty()) _label->draw(renderer, nodeToWorld.concat(_label->getNodeToParentTransform()));
}

void Text::onColorChanged() {
    if (_label) _label->updateDisplayedColor(getDisplayedColor());
}

void Text::onOpacityChanged() {
    if (_label) _label->updateDisplayedOpacity(getDisplayedOpacity());
}

Widget* Text::makeEmptyCopy() const { return Text::create(); }

void Text::copyKindSettings(const Widget* from) {
    auto* text = static_cast<const Text*>(from);
    _text = text->_text;
    // This may refresh with the old size and colours; the refresh at the end applies the copied
    // ones.
    if (text->_font != _font) setFontName(text->_font);
    _fontSize = text->_fontSize;
    _textColor = text->_textColor;
    _outlineColor = text->_outlineColor;
    _outlineWidth = text->_outlineWidth;
    _alignment = text->_alignment;
    refresh();
}

}  // namespace eng
