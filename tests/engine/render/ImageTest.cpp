/*
 * Exercises PNG saving and decoding through real files in temporary folders, then the ways each
 * can fail. Failures are expected to come back as an empty image with a message, or as a false
 * save with a log line. The size limit is tested with a tiny valid PNG whose header is rewritten,
 * so no huge picture has to be built.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/io/FileReader.h"
#include "tests/engine/io/IoTestSupport.h"

namespace {

using eng::Image;

TEST(ImageTest, PngRoundTripKeepsEveryChannelIncludingAlpha) {
    sftest::TempDir dir;
    Image image = Image::blank(3, 2);
    // The third colour has alpha 0 but full blue, so a save or load that dropped the colour of
    // clear pixels would fail the comparison.
    const uint8_t colours[6][4] = {{255, 0, 0, 255},   {0, 255, 0, 128}, {0, 0, 255, 0},
                                   {10, 20, 30, 40}, {200, 100, 50, 25}, {1, 2, 3, 255}};
    // Row by row, three to a row: i = 4 lands at column 1, row 1.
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
    // Cleared so that the first failure's message cannot satisfy the second check.
    error.clear();
    EXPECT_TRUE(Image::decode({'n', 'o', 't', ' ', 'p', 'n', 'g'}, error).empty());
    EXPECT_FALSE(error.empty());
}

// A small PNG whose header claims `width` x `height`, with the header's checksum made good.
std::vector<unsigned char> claiming(uint32_t width, uint32_t height) {
    sftest::TempDir dir;
    Image::blank(1, 1).savePng(dir / "small.png");
    std::vector<unsigned char> data = eng::FileReader::getInstance()->getDataFromFile(dir / "small.png");
    for (int i = 0; i < 4; ++i) {
        // PNG stores these numbers high byte first: 16384 becomes 0, 0, 64, 0.
        data[16 + i] = static_cast<unsigned char>(width >> (24 - 8 * i));
        data[20 + i] = static_cast<unsigned char>(height >> (24 - 8 * i));
    }
    const uint32_t crc = static_cast<uint32_t>(crc32(0, &data[12], 17));  // "IHDR" and its 13 bytes
    for (int i = 0; i < 4; ++i) data[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
    return data;
}

TEST(ImageTest, PicturesBeyondTheLargestSideAreRefusedFromTheirHeader) {
    struct Case {
        uint32_t width, height;
    };
    // The last two exceed the limit on one side only, so both sides must be checked.
    const Case cases[] = {{1000000, 1000000}, {16384, 16384}, {Image::MAX_SIDE + 1, 1}, {1, Image::MAX_SIDE + 1}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(Image::decode(claiming(c.width, c.height), error).empty());
        EXPECT_NE(error.find("more than 4096 a side"), std::string::npos) << error;
    }
    sftest::TempDir dir;
    // Exactly the largest side is still accepted.
    ASSERT_TRUE(Image::blank(Image::MAX_SIDE, 2).savePng(dir / "wide.png"));
    std::string error;
    EXPECT_EQ(Image::decode(eng::FileReader::getInstance()->getDataFromFile(dir / "wide.png"), error).width,
              Image::MAX_SIDE);
}

TEST(ImageTest, WritingToAnUnwritablePlaceFailsWithALogLine) {
    sftest::LogCapture log;
    EXPECT_FALSE(Image::blank(2, 2).savePng("/nonexistent-folder/x.png"));
    EXPECT_FALSE(Image().savePng("/tmp/never-written.png"));
    // One line for each failed save; stopping here on a mismatch also protects the index below.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("/nonexistent-folder/x.png"), std::string::npos);
}

}  // namespace
