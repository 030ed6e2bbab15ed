#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

// A panel: a container widget with an optional background, a solid colour (alpha 0
// means none) and / or a picture stretched over the panel, the colour drawn first. Its
// anchor is the bottom-left corner.
class Layout : public Widget {
public:
    ENG_CREATE_FUNC(Layout)
    bool init() override;

    void setBackgroundColor(const Color4B& color);
    const Color4B& getBackgroundColor() const { return _backgroundColor; }
    // "" removes the picture.
    void setBackgroundImage(const std::string& path);
    const std::string& getBackgroundImage() const { return _background.getPath(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;

private:
    Color4B _backgroundColor{0, 0, 0, 0};
    WidgetPicture _background;
};

}  // namespace eng
