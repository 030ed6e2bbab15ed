#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

// A picture. Its size is the picture's until set explicitly; then the picture is
// stretched over it. Anchor the middle. Loading a picture that is missing logs its path
// and leaves the image empty.
class ImageView : public Widget {
public:
    ENG_CREATE_FUNC(ImageView)
    static ImageView* create(const std::string& path);
    bool init() override;

    bool loadTexture(const std::string& path);
    const std::string& getPicturePath() const { return _picture.getPath(); }
    bool hasPicture() const { return !_picture.empty(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;

private:
    WidgetPicture _picture;
};

}  // namespace eng
