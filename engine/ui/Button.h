#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

class Label;

// A button: normal, pressed and disabled pictures and an optional title. Touch enabled
// from the start; anchor the middle; its size is the normal picture's until set.
//
// Look: dim (not bright) shows the disabled picture, or the normal one greyed when there
// is none; held shows the pressed picture, or the normal one zoomed by the pressed zoom
// (1.1) around its middle when there is none; otherwise the normal picture. The zoom is
// drawn only: the node's scale, and so its hit box, stay as they are.
class Button : public Widget {
public:
    enum class Look { NORMAL, PRESSED, DIM };

    ENG_CREATE_FUNC(Button)
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool loadTextureNormal(const std::string& path);
    bool loadTexturePressed(const std::string& path);
    bool loadTextureDisabled(const std::string& path);
    const std::string& getNormalPicture() const { return _normal.getPath(); }
    const std::string& getPressedPicture() const { return _pressed.getPath(); }
    const std::string& getDisabledPicture() const { return _disabled.getPath(); }

    // 1 turns the zoom off.
    void setPressedZoom(float zoom);
    float getPressedZoom() const { return _pressedZoom; }
    Look getLook() const;

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _titleText; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleFontSize; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return _titleColor; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    ~Button() override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;
    void onColorChanged() override;
    void onOpacityChanged() override;
    void onSizeChanged() override { refreshTitle(); }

private:
    void refreshTitle();
    const WidgetPicture& shownPicture(Look look) const;
    AffineTransform lookTransform(Look look) const;

    WidgetPicture _normal;
    WidgetPicture _pressed;
    WidgetPicture _disabled;
    float _pressedZoom = 1.1f;
    Label* _title = nullptr;
    std::string _titleText;
    float _titleFontSize = 24;
    Color3B _titleColor = Color3B::WHITE;
};

}  // namespace eng
