/*
 * Runs JsonReader::parse on short texts and compares the resulting JsonValue, or checks that a bad
 * text is refused with an error message. Decoding, numbers and member order, and refusals each
 * have a test.
 */
#include "engine/io/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

using eng::JsonReader;
using eng::JsonValue;

namespace {

std::string parseString(const std::string& json) {
    JsonValue value;
    std::string error;
    // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void.
    EXPECT_TRUE(JsonReader::parse(json, value, error)) << json << ": " << error;
    return value.asString();
}

}  // namespace

TEST(JsonReaderTest, DecodesEveryEscape) {
    struct Case {
        const char* json;
        std::string text;
    };
    const Case cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9")", "\xc3\xa9"},
        {R"("\u6f22")", "\xe6\xbc\xa2"},
        {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
        {R"("nul\u0000inside")", std::string("nul\0inside", 10)},
        {"\"\xc3\xa9 raw\"", "\xc3\xa9 raw"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseString(c.json), c.text) << c.json;
}

TEST(JsonReaderTest, ReadsNumbersAndKeepsObjectOrder) {
    JsonValue value;
    std::string error;
    // ASSERT, as the lines below dereference what find returns.
    ASSERT_TRUE(JsonReader::parse(R"({"z": -1.5e2, "a": [1, 2, 3], "m": true})", value, error)) << error;
    EXPECT_DOUBLE_EQ(value.find("z")->asNumber(), -150);
    EXPECT_EQ(value.find("a")->size(), 3u);
    // Sorting the keys would put "a" first and "m" second.
    EXPECT_EQ(value.keyAt(0), "z");
    EXPECT_EQ(value.keyAt(2), "m");
    EXPECT_TRUE(value.find("m")->asBool());
}

TEST(JsonReaderTest, RefusesMalformedTextWithItsPlace) {
    const char* bad[] = {
        "",                 // nothing
        "{\"a\": 1,}",      // trailing comma
        "[1 2]",            // missing separator
        "\"\\x\"",          // unknown escape
        "\"\\ud800\"",      // lone surrogate
        "\"open",           // unterminated string
        "01",               // leading zero
        "{} {}",            // two values
        "\"tab\there\"",    // raw control character
    };
    for (const char* text : bad) {
        JsonValue value;
        std::string error;
        EXPECT_FALSE(JsonReader::parse(text, value, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << text << ": " << error;
    }
    // One level of nesting past the limit.
    std::string deep(JsonReader::kMaxDepth + 1, '[');
    JsonValue value;
    std::string error;
    EXPECT_FALSE(JsonReader::parse(deep, value, error));
}
