/*
 * Tests PngStream by round trip: a picture built in memory is written to a temporary PNG file,
 * decoded through eng::Image and compared with the source. A second test expects false for a path
 * in a folder that does not exist.
 */
#include "tools/gallery/PngStream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

eng::Image readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return eng::Image::decode(bytes, error);
}

}  // namespace

// Every pixel comes back as written: gradients and hard edges exercise each prediction
// of the row filter, the odd width its last column.
TEST(PngStreamTest, RgbPictureReadsBackExactly) {
    eng::Image picture = eng::Image::blank(37, 23);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.pixel(x, y);
            // Neither ramp wraps on a 37 x 23 picture: 36 * 7 = 252 and 22 * 11 = 242. Alpha is
            // 255 because the comparison at the end covers all four channels.
            p[0] = static_cast<std::uint8_t>(x * 7), p[1] = static_cast<std::uint8_t>(y * 11);
            p[2] = (x / 5 + y / 3) % 2 ? 250 : 3, p[3] = 255;
        }
    }
    const std::string path = (std::filesystem::temp_directory_path() / "sugarfall_png_stream_test.png").string();
    ASSERT_TRUE(PngStream::writeRgb(picture, path));
    const eng::Image back = readBack(path);
    // Removed before the size checks, since a failed ASSERT leaves the test at once.
    std::filesystem::remove(path);
    ASSERT_EQ(back.width, picture.width);
    ASSERT_EQ(back.height, picture.height);
    EXPECT_EQ(back.rgba, picture.rgba);
}

TEST(PngStreamTest, UnwritableFileIsRefused) {
    EXPECT_FALSE(PngStream::writeRgb(eng::Image::blank(2, 2), "/nonexistent-folder/x.png"));
}
