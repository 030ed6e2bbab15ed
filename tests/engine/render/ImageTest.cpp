/*
 * Checks that pixels survive being saved as a PNG and decoded again through the file reader, and
 * that failures are reported: a decode returns an empty image and fills the error string, a save
 * returns false and logs a line.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include "engine/io/FileReader.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::Image;

TEST(ImageTest, PngRoundTripKeepsEveryChannelIncludingAlpha) {
    sftest::TempDir dir;
    Image image = Image::blank(3, 2);
    // Some colours sit under partial or zero alpha on purpose: a codec that premultiplied would
    // bring {0, 0, 255, 0} back as black.
    const uint8_t colours[6][4] = {{255, 0, 0, 255},   {0, 255, 0, 128}, {0, 0, 255, 0},
                                   {10, 20, 30, 40}, {200, 100, 50, 25}, {1, 2, 3, 255}};
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 4; ++c) image.pixel(i % 3, i / 3)[c] = colours[i][c];
    ASSERT_TRUE(image.savePng(dir / "round.png"));

    std::string error;
    Image back = Image::decode(eng::FileReader::getInstance()->getDataFromFile(dir / "round.png"), error);
    ASSERT_FALSE(back.empty()) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, image.rgba);
}

TEST(ImageTest, DecodeFailuresSayWhy) {
    std::string error;
    EXPECT_TRUE(Image::decode({}, error).empty());
    EXPECT_FALSE(error.empty());
    // Cleared so the next check cannot pass on the first failure's message.
    error.clear();
    EXPECT_TRUE(Image::decode({'n', 'o', 't', ' ', 'p', 'n', 'g'}, error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(ImageTest, WritingToAnUnwritablePlaceFailsWithALogLine) {
    sftest::LogCapture log;
    EXPECT_FALSE(Image::blank(2, 2).savePng("/nonexistent-folder/x.png"));
    // An image without pixels is refused too, which gives the second log line.
    EXPECT_FALSE(Image().savePng("/tmp/never-written.png"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
