#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct Fit {
    int width;
    int height;
    eng::PixelRect box;  // origin bottom left
};

// The design size 640 x 1136 in windows of many shapes: one scale both ways, centred; a
// window within a pixel of the shape is filled whole.
const Fit FITS[] = {
    {480, 852, {0, 0, 480, 852}},       // the game's own window
    {640, 1136, {0, 0, 640, 1136}},     // the design size itself
    {481, 852, {0, 0, 481, 852}},       // a pixel too wide: no band of one pixel
    {1200, 852, {360, 0, 480, 852}},    // wide: bands left and right
    {480, 1400, {0, 274, 480, 852}},    // tall: bands above and below
    {1000, 1000, {218, 0, 563, 1000}},  // square
    {1921, 1080, {656, 0, 608, 1080}},  // an odd band width: the extra pixel goes right
    {3, 2, {1, 0, 1, 2}},               // tiny, never empty
};

TEST(LetterboxTest, TheGameFitsCentredInWindowsOfEveryShape) {
    for (const Fit& fit : FITS) {
        SCOPED_TRACE(std::to_string(fit.width) + " x " + std::to_string(fit.height));
        const eng::Letterbox letterbox(eng::Size(640, 1136), fit.width, fit.height);
        EXPECT_EQ(letterbox.box().x, fit.box.x);
        EXPECT_EQ(letterbox.box().y, fit.box.y);
        EXPECT_EQ(letterbox.box().width, fit.box.width);
        EXPECT_EQ(letterbox.box().height, fit.box.height);
        EXPECT_EQ(letterbox.hasBands(), fit.box.width < fit.width || fit.box.height < fit.height);
    }
}

// Window points are y down: the box's top-left corner is the design's top left, its
// middle the design's middle, whatever the bands.
TEST(LetterboxTest, TouchesMapThroughTheSameBoxAndBandsAreOffTheGame) {
    for (const Fit& fit : FITS) {
        SCOPED_TRACE(std::to_string(fit.width) + " x " + std::to_string(fit.height));
        const eng::Letterbox letterbox(eng::Size(640, 1136), fit.width, fit.height);
        const auto left = static_cast<float>(fit.box.x);
        const auto top = static_cast<float>(fit.height - fit.box.y - fit.box.height);
        const auto w = static_cast<float>(fit.box.width);
        const auto h = static_cast<float>(fit.box.height);
        EXPECT_NEAR(letterbox.toDesign(left, top).x, 0, 1e-3);
        EXPECT_NEAR(letterbox.toDesign(left, top).y, 1136, 1e-3);
        EXPECT_NEAR(letterbox.toDesign(left + w / 2, top + h / 2).x, 320, 1e-3);
        EXPECT_NEAR(letterbox.toDesign(left + w / 2, top + h / 2).y, 568, 1e-3);
        EXPECT_NEAR(letterbox.toDesign(left + w, top + h).x, 640, 1e-3);
        EXPECT_NEAR(letterbox.toDesign(left + w, top + h).y, 0, 1e-3);
        EXPECT_TRUE(letterbox.contains(left, top));
        EXPECT_TRUE(letterbox.contains(left + w - 0.5f, top + h - 0.5f));
        EXPECT_FALSE(letterbox.contains(left - 0.5f, top));
        EXPECT_FALSE(letterbox.contains(left, top - 0.5f));
        EXPECT_FALSE(letterbox.contains(left + w, top + h / 2));
        EXPECT_FALSE(letterbox.contains(left + w / 2, top + h));
    }
}

}  // namespace
