/*
 * Draws one WidgetPicture over the widget's content box in its displayed colour; loadTexture fills
 * the picture and offers its size to the widget.
 */
#include "engine/ui/ImageView.h"

namespace eng {

ImageView* ImageView::create(const std::string& path) {
    ImageView* image = create();
    if (image) image->loadTexture(path);
    return image;
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool ImageView::loadTexture(const std::string& path) {
    bool loaded = _picture.load(path);
    adaptContentSize(_picture.getSize());
    markDirty();
    return loaded;
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    _picture.draw(renderer, nodeToWorld, contentBox(), displayedColor4B());
}

Widget* ImageView::makeEmptyCopy() const { return ImageView::create(); }

void ImageView::copyKindSettings(const Widget* from) {
    // Assigned directly, without loadTexture, so copying the picture does not touch the content
    // size.
    _picture = static_cast<const ImageView*>(from)->_picture;
}

}  // namespace eng
