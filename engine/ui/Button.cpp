/*
 * Works out a look from the widget's bright and highlighted state at each draw, and from it the
 * picture, the transform and the colour. The title is a Label the button retains and draws itself
 * instead of adding it as a child, so refreshTitle and the two change hooks must pass position,
 * colour and opacity on to it. Title setters store their value first, so settings made before the
 * label exists still reach it.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {
constexpr Color3B kDimTint{128, 128, 128};

// Integer arithmetic that rounds down: a channel of 200 with a tint of 128 gives 25600 / 255 =
// 100. Alpha is kept.
Color4B multiply(const Color4B& color, const Color3B& tint) {
    return Color4B(static_cast<uint8_t>(color.r * tint.r / 255), static_cast<uint8_t>(color.g * tint.g / 255),
                   static_cast<uint8_t>(color.b * tint.b / 255), color.a);
}
}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button) button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::~Button() {
    if (_title) _title->release();
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

bool Button::loadTextureNormal(const std::string& path) {
    bool loaded = _normal.load(path);
    // Runs whether or not the load succeeded. Only the normal picture sets the size, so the box
    // does not change with the look.
    adaptContentSize(_normal.getSize());
    refreshTitle();
    markDirty();
    return loaded;
}

bool Button::loadTexturePressed(const std::string& path) {
    markDirty();
    return _pressed.load(path);
}

bool Button::loadTextureDisabled(const std::string& path) {
    markDirty();
    return _disabled.load(path);
}

void Button::setPressedZoom(float zoom) {
    _pressedZoom = zoom;
    markDirty();
}

Button::Look Button::getLook() const {
    // Tested first, so a button that is both held and not bright is dim.
    if (!isBright()) return Look::DIM;
    return isHighlighted() ? Look::PRESSED : Look::NORMAL;
}

const WidgetPicture& Button::shownPicture(Look look) const {
    if (look == Look::DIM && !_disabled.empty()) return _disabled;
    if (look == Look::PRESSED && !_pressed.empty()) return _pressed;
    return _normal;
}

// The zoom of a held button without a pressed picture, around the middle of its box.
AffineTransform Button::lookTransform(Look look) const {
    AffineTransform t;
    if (look != Look::PRESSED || !_pressed.empty()) return t;
    Vec2 middle(getContentSize().width / 2, getContentSize().height / 2);
    t.a = t.d = _pressedZoom;
    // The shift keeps the middle in place: at width 100 and zoom 1.1 it is 50 - 55 = -5, so the
    // box spans -5 to 105.
    t.tx = middle.x - _pressedZoom * middle.x;
    t.ty = middle.y - _pressedZoom * middle.y;
    return t;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Look look = getLook();
    AffineTransform toWorld = nodeToWorld.concat(lookTransform(look));
    Color4B color = displayedColor4B();
    if (look == Look::DIM && _disabled.empty()) color = multiply(color, kDimTint);
    shownPicture(look).draw(renderer, toWorld, contentBox(), color);
    // Concatenated with the look's transform, so the title zooms together with the picture.
    if (_title && !_titleText.empty()) _title->draw(renderer, toWorld.concat(_title->getNodeToParentTransform()));
}

// Title

void Button::setTitleText(const std::string& text) {
    _titleText = text;
    // The label is made at the first non-empty text. A later empty text keeps it, and draw skips
    // it.
    if (!_title && !text.empty()) {
        _title = Label::createWithSystemFont(text, Text::DEFAULT_FONT, _titleFontSize);
        if (_title) _title->retain();
    }
    refreshTitle();
}

void Button::setTitleFontSize(float size) {
    _titleFontSize = size;
    refreshTitle();
}

void Button::setTitleColor(const Color3B& color) {
    _titleColor = color;
    refreshTitle();
}

void Button::refreshTitle() {
    markDirty();
    if (!_title) return;
    _title->setString(_titleText);
    _title->setSystemFontSize(_titleFontSize);
    _title->setTextColor(Color4B(_titleColor, 255));
    _title->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    _title->updateDisplayedColor(getDisplayedColor());
    _title->updateDisplayedOpacity(getDisplayedOpacity());
}

void Button::onColorChanged() {
    if (_title) _title->updateDisplayedColor(getDisplayedColor());
}

void Button::onOpacityChanged() {
    if (_title) _title->updateDisplayedOpacity(getDisplayedOpacity());
}

// Cloning

Widget* Button::makeEmptyCopy() const { return Button::create(); }

void Button::copyKindSettings(const Widget* from) {
    auto* button = static_cast<const Button*>(from);
    _normal = button->_normal;
    _pressed = button->_pressed;
    _disabled = button->_disabled;
    _pressedZoom = button->_pressedZoom;
    _titleFontSize = button->_titleFontSize;
    _titleColor = button->_titleColor;
    // Comes last so that the copy's own label is made with the size and colour copied above.
    setTitleText(button->_titleText);
}

}  // namespace eng
