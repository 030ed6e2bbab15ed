#include "engine/audio/sdl/MixLimiter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using eng::MixLimiter;

namespace {

// What a source at `level` of full scale becomes after the mixer's headroom, as a sample.
int16_t mixed(double level) { return static_cast<int16_t>(level * MixLimiter::HEADROOM * 32767); }

}  // namespace

// Below the knee the sound plays at the level it had before the headroom (within the
// rounding of the quieter mix); above it, peaks are bent, in order, and none reaches full
// scale, even where the mixer's own range is full.
TEST(MixLimiterTest, QuietSoundKeepsItsLevelAndNoPeakReachesFullScale) {
    struct Case {
        double level;
        int atLeast;
        int atMost;
    };
    const Case cases[] = {{0.0, 0, 0},          {0.1, 3270, 3280},     {-0.5, -16390, -16375},
                          {0.69, 22600, 22615}, {0.9, 26000, 32766},   {2.0, 32000, 32766},
                          {-3.99, -32766, -32000}};
    for (const Case& c : cases) {
        int16_t sample = mixed(c.level);
        MixLimiter::apply(&sample, 1);
        EXPECT_GE(sample, c.atLeast) << "level " << c.level;
        EXPECT_LE(sample, c.atMost) << "level " << c.level;
    }
    std::vector<int16_t> full = {32767, -32768};
    MixLimiter::apply(full.data(), full.size());
    EXPECT_EQ(full, (std::vector<int16_t>{32766, -32766}));
}

TEST(MixLimiterTest, LouderInGivesLouderOut) {
    int16_t previous = 0;
    for (int in = 0; in <= 32767; in += 97) {
        auto sample = static_cast<int16_t>(in);
        MixLimiter::apply(&sample, 1);
        EXPECT_GE(sample, previous) << "input " << in;
        previous = sample;
    }
}
