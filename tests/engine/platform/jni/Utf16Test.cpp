/*
 * Checks conversion between UTF-8 and UTF-16 in both directions. Valid text must survive
 * unchanged, and broken text must turn into U+FFFD without swallowing the valid characters around
 * it.
 */
#include "engine/platform/jni/Utf16.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Holds full strings rather than pointers, so the case with embedded NULs keeps its length; its
// literals need the s suffix for the same reason.
struct TextPair {
    std::string utf8;
    std::u16string utf16;
};

TEST(Utf16Test, WellFormedTextConvertsBothWaysUnchanged) {
    const TextPair cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"é漢字😀", u"é漢字😀"},
        {"a\0b\0"s, u"a\0b\0"s},
        // The edges of every encoded length: U+7F, U+80, U+7FF, U+800, U+FFFF, U+10000, U+10FFFF.
        {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         u"\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
    };
    for (const TextPair& c : cases) {
        EXPECT_EQ(eng::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(eng::utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(Utf16Test, MalformedUtf8BecomesOneReplacementPerIllFormedPart) {
    // A sequence that starts correctly but is cut short counts as one part: E6 BC gives one
    // U+FFFD. When the second byte can never follow the first, as 80 after E0, each byte is
    // replaced separately.
    const TextPair cases[] = {
        {"\xFF", u"\uFFFD"},
        {"\x80x", u"\uFFFDx"},
        {"\xC0\xAF", u"\uFFFD\uFFFD"},              // overlong "/"
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},    // overlong, three bytes
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},    // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"a\xE6\xBC", u"a\uFFFD"},                  // cut short at the end
        {"\xE6\xBCx\xF0\x9F\x98", u"\uFFFDx\uFFFD"},
    };
    for (const TextPair& c : cases) EXPECT_EQ(eng::utf8ToUtf16(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacements) {
    // In the third case the first D83D has no partner, while the second pairs with DE00 to form
    // U+1F600. The literals are split before "a" because a hex escape would otherwise take it in
    // as another digit.
    const TextPair cases[] = {
        {"\xEF\xBF\xBD", u"\xD800"},
        {"\xEF\xBF\xBD" "a", u"\xDC00" u"a"},
        {"\xEF\xBF\xBD\xF0\x9F\x98\x80", u"\xD83D\xD83D\xDE00"},
        {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDE00\xD83D"},
    };
    for (const TextPair& c : cases) EXPECT_EQ(eng::utf16ToUtf8(c.utf16), c.utf8);
}

}  // namespace
