/*
 * Fixes how property text becomes a typed value: fromText refuses text that does not fit the
 * declared type, while an accepted value can be read as any basic type and falls back to 0 or
 * false where the text has no such meaning.
 */
#include "engine/io/TmxValue.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace {

using eng::TmxValue;

TEST(TmxValueTest, TextConvertsToEveryReadingAndIsCheckedAgainstItsType) {
    struct Case {
        TmxValue::Type type;
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    using T = TmxValue::Type;
    // Number reads stop at the first character that does not fit, so "12abc" gives 12. Fractions
    // are cut toward zero, -2.75 to -2, and integers out of range are clamped. As a string, "true"
    // reads as 0, but as a bool it reads as 1.
    const Case cases[] = {
        {T::STRING, "12abc", 12, 12, true},   {T::STRING, "true", 0, 0, true},
        {T::STRING, "false", 0, 0, false},     {T::STRING, "", 0, 0, false},
        {T::STRING, "0", 0, 0, false},         {T::STRING, " 3", 3, 3, true},
        {T::FLOAT, "-2.75", -2, -2.75f, true}, {T::INT, "99999999999", INT32_MAX, 99999999999.0f, true},
        {T::BOOL, "true", 1, 1, true},         {T::INT, "+5", 5, 5, true},
    };
    for (const Case& c : cases) {
        std::optional<TmxValue> value = TmxValue::fromText(c.type, c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(value->asInt(), c.asInt) << c.text;
        EXPECT_FLOAT_EQ(value->asFloat(), c.asFloat) << c.text;
        EXPECT_EQ(value->asBool(), c.asBool) << c.text;
        EXPECT_EQ(value->asString(), c.text);
    }
    EXPECT_EQ(TmxValue::fromText(T::COLOR, "#336699")->asColor(), eng::Color4B(0x33, 0x66, 0x99, 0xff));
    EXPECT_EQ(TmxValue::fromText(T::COLOR, "")->asColor(), eng::Color4B(0, 0, 0, 0));
    // Empty text is refused for an int, though a string or a colour accepts it.
    const std::pair<T, const char*> refused[] = {
        {T::INT, "1.5"}, {T::INT, ""}, {T::FLOAT, "abc"}, {T::FLOAT, "nan"}, {T::BOOL, "yes"},
        {T::BOOL, "1"},  {T::COLOR, "#12345"}, {T::COLOR, "red"}, {T::OBJECT, "x"},
    };
    for (const auto& [type, text] : refused) EXPECT_FALSE(TmxValue::fromText(type, text)) << text;
}

}  // namespace
