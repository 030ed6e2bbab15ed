#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace eng {

// A progress bar: its picture cut to `percent` of its width, filling from the left edge
// (direction LEFT) or from the right edge (RIGHT). Percent is kept within 0..100; a
// value that is not a number counts as 0. Its size is the picture's until set. Anchor
// the middle.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    ENG_CREATE_FUNC(LoadingBar)
    static LoadingBar* create(const std::string& path, float percent = 0);
    bool init() override;

    bool loadTexture(const std::string& path);
    const std::string& getPicturePath() const { return _picture.getPath(); }
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Widget* makeEmptyCopy() const override;
    void copyKindSettings(const Widget* from) override;

private:
    WidgetPicture _picture;
    float _percent = 0;
    Direction _direction = Direction::LEFT;
};

}  // namespace eng
