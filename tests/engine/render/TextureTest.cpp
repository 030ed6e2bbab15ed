#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A picture whose pixels are opaque where `opaque` says so, transparent elsewhere.
eng::Texture* picture(int width, int height, const std::function<bool(int, int)>& opaque) {
    eng::Image image = eng::Image::blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixel(x, y)[3] = opaque(x, y) ? 255 : 254;
    return eng::Texture::createWithImage(std::move(image), "test");
}

// The opaque area is the largest opaque rectangle less a pixel on every side, so that
// filtering inside it never reads a see-through pixel.
TEST(TextureTest, OpaqueAreaIsTheLargestOpaqueRectangleLessAPixelAllRound) {
    struct Case {
        const char* name;
        std::function<bool(int, int)> opaque;
        eng::Rect pixels;  // expected, in pixels from the top left; empty for none
    };
    const Case cases[] = {
        {"all opaque", [](int, int) { return true; }, eng::Rect(1, 1, 8, 8)},
        {"a see-through frame", [](int x, int y) { return x >= 2 && x < 8 && y >= 2 && y < 8; }, eng::Rect(3, 3, 4, 4)},
        {"the top right corner see-through", [](int x, int y) { return y >= 4 || x < 5; }, eng::Rect(1, 5, 8, 4)},
        {"a column of see-through pixels", [](int x, int) { return x != 3; }, eng::Rect(5, 1, 4, 8)},
        {"too thin to keep", [](int, int y) { return y == 5 || y == 6; }, eng::Rect()},
        {"nothing opaque", [](int, int) { return false; }, eng::Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const eng::Rect& area = picture(10, 10, c.opaque)->getOpaqueArea();
        EXPECT_EQ(area.isEmpty(), c.pixels.isEmpty());
        if (c.pixels.isEmpty()) continue;
        EXPECT_FLOAT_EQ(area.getMinX() * 10, c.pixels.getMinX());
        EXPECT_FLOAT_EQ(area.getMinY() * 10, c.pixels.getMinY());
        EXPECT_FLOAT_EQ(area.size.width * 10, c.pixels.size.width);
        EXPECT_FLOAT_EQ(area.size.height * 10, c.pixels.size.height);
    }
}

// The visible area is the box of the pixels that are not fully transparent, a pixel larger
// all round (filtering spreads them that far) and kept within the picture.
TEST(TextureTest, VisibleAreaIsTheBoxOfWhatIsNotTransparentAPixelLarger) {
    struct Case {
        const char* name;
        int left, top, right, bottom;  // the visible pixels, inclusive; left > right for none
        eng::Rect pixels;
    };
    const Case cases[] = {
        {"inside", 3, 2, 6, 4, eng::Rect(2, 1, 6, 5)},
        {"at the edges", 0, 0, 9, 9, eng::Rect(0, 0, 10, 10)},
        {"one pixel", 9, 5, 9, 5, eng::Rect(8, 4, 2, 3)},
        {"none", 1, 0, 0, 0, eng::Rect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Image image = eng::Image::blank(10, 10);
        for (int y = c.top; y <= c.bottom; ++y)
            for (int x = c.left; x <= c.right; ++x) image.pixel(x, y)[3] = 1;
        const eng::Rect& area = eng::Texture::createWithImage(std::move(image), "test")->getVisibleArea();
        EXPECT_FLOAT_EQ(area.getMinX() * 10, c.pixels.getMinX());
        EXPECT_FLOAT_EQ(area.getMinY() * 10, c.pixels.getMinY());
        EXPECT_FLOAT_EQ(area.size.width * 10, c.pixels.size.width);
        EXPECT_FLOAT_EQ(area.size.height * 10, c.pixels.size.height);
    }
}

}  // namespace
