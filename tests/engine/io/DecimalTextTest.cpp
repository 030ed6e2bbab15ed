/*
 * The portable number code is compared with std::from_chars and std::to_chars on the same input.
 * Reading must agree on the error code, on where parsing stopped and on the value; writing must
 * produce the same text. Hand-picked edge cases come first, followed by a run of random values.
 */
#include "engine/io/DecimalText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

using eng::DecimalText;

// The reference is this machine's own library, which has the floating-point overloads; the
// portable code must agree with it on every text the game's files could hold.
namespace {

template <typename T>
void expectSameReading(const std::string& text) {
    // Both start from the same odd value, because from_chars leaves its target untouched on
    // failure. Code that stored something anyway would be caught by the comparison.
    T ours = T(-7), theirs = T(-7);
    auto a = DecimalText::read(text.data(), text.data() + text.size(), ours);
    auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(int(a.ec), int(b.ec)) << text;
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    // NaN needs its own check, since its bits may differ between libraries. All other values are
    // compared by their bytes, which also tells -0 from 0, something == would not do.
    if (std::isnan(theirs)) EXPECT_TRUE(std::isnan(ours)) << text;
    else EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0) << text << ": " << ours << " vs " << theirs;
}

template <typename T>
void expectSameWriting(T value) {
    char ours[64], theirs[64];
    auto a = DecimalText::write(ours, ours + sizeof ours, value);
    auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
    EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr));
}

}  // namespace

TEST(DecimalTextTest, ReadsAsTheStandardDoes) {
    // Many of these stop early or fail: "1e" reads as 1 and stops before the e, "0x1p3" reads as 0
    // and stops at the x, and "+1" and " 1" are rejected.
    const char* texts[] = {
        "0", "-0", "1", "12.5", "-3.25", ".5", "5.", ".", "-", "", "+1", " 1", "1e3", "1E-3", "1e",
        "1e+", "2.5e+x", "0x1p3", "1.5abc", "inf", "-INF", "infinity", "infinit", "nan", "NaN(abc)",
        "nan(", "1e400", "-1e400", "1e-400", "0e999", "4.9e-324", "3.4028236e38", "1e-46",
        "0.1000000000000000055511151231257827", "123456789012345678901234567890", "00012", "1..2",
    };
    for (const char* text : texts) {
        expectSameReading<double>(text);
        expectSameReading<float>(text);
    }
}

TEST(DecimalTextTest, WritesTheShortestTextAsTheStandardDoes) {
    const double doubles[] = {0.0, -0.0, 1, -1, 0.1, 1.0 / 3, 100, 1e15, 1e16, 1e17, 1e21, 1e22, 123456789,
                              1e-5, 0.0001, 1.5e-7, 5e-324, 1.7976931348623157e308, 12.5, -250.75,
                              INFINITY, -INFINITY};
    for (double value : doubles) {
        expectSameWriting(value);
        expectSameWriting(float(value));
    }
    // The fixed seed yields the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        // Drawing the exponent rather than the value spreads the numbers evenly over the
        // magnitudes from 1e-30 to 1e30, with alternating signs.
        double value = std::pow(10.0, exponent(random)) * (i % 2 ? -1 : 1);
        expectSameWriting(value);
        expectSameWriting(float(value));
        std::string text = std::to_string(value);
        expectSameReading<double>(text);
    }
}
