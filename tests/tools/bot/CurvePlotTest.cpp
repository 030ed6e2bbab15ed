/*
 * Draws a win-rate curve for three made-up levels, then decodes the PNG from disk and inspects its
 * pixels. The plan is left as constructed, with no table or kinds read into it, so the curve comes
 * from the summaries alone. The same test ends by checking that a path that cannot be written is
 * reported through the return value.
 */
#include "tools/bot/CurvePlot.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/tools/bot/BotTest.h"
#include "tools/bot/LevelPlan.h"

namespace sftest {
namespace {

class CurvePlotTest : public BotTest {};

LevelSummary level(int number, double winRate) {
    LevelSummary summary;
    summary.level = number;
    summary.attempts = summary.won = 10;
    summary.winRate = winRate;
    summary.meanMovesLeft = 4;
    summary.p10MovesLeft = 1;
    summary.p90MovesLeft = 8;
    return summary;
}

// The picture is written whole at its size, and shows the measured curve in its colour.
TEST_F(CurvePlotTest, WritesAPictureOfItsSizeWithTheMeasuredCurve) {
    const std::string path = std::filesystem::temp_directory_path() / "sugarfall-curve-test.png";
    const LevelPlan plan;
    ASSERT_TRUE(CurvePlot({level(1, 1.0), level(2, 0.5), level(3, 0.8)}, plan, "three levels").write(path));
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const eng::Image picture = eng::Image::decode(bytes, error);
    // Both sizes are asserted before the loop, which takes its bounds from the decoded picture.
    ASSERT_EQ(picture.width, CurvePlot::WIDTH) << error;
    ASSERT_EQ(picture.height, CurvePlot::HEIGHT);
    int blue = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.pixel(x, y);
            // Counts a pixel when its red is below 60 and its blue above 180; white or grey fails
            // one of the two tests, so a plain background adds nothing.
            blue += p[0] < 60 && p[2] > 180;
        }
    }
    EXPECT_GT(blue, 500);
    std::filesystem::remove(path);
    // The parent folder does not exist, so write must return false.
    EXPECT_FALSE(CurvePlot({level(1, 1.0)}, plan, "").write(path + "/not-a-folder/x.png"));
}

}  // namespace
}  // namespace sftest
