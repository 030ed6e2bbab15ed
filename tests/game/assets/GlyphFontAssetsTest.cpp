#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/GlyphFont.h"
#include "engine/render/GlyphLayout.h"
#include "engine/render/Texture.h"
#include "game/play/GuideLesson.h"
#include "game/playerdata/GameFonts.h"
#include "game/playerdata/ItemNameTable.h"
#include "game/playerdata/PluralText.h"
#include "game/playerdata/TextTable.h"
#include "tests/game/assets/AssetTest.h"

namespace {

class GlyphFontAssetsTest : public sftest::AssetTest {};

// Every text the game sets at run time: the display texts (with their counts), the item names, and what the
// counters and the rising words build from numbers ("04:59", "-50 GOLD").
std::vector<std::string> gameTexts() {
    std::vector<std::string> texts = {"0123456789:-+/", "GOLD"};
    for (const auto& [key, text] : TextTable::read("data/language.xml", "name", "text"))
        for (int count : {1, 12}) texts.push_back(PluralText::format(text, count));
    for (const auto& [item, name] : ItemNameTable::read("data/item_name.xml")) texts.push_back(name);
    for (const GuideLesson& lesson : GUIDE_LESSONS) texts.insert(texts.end(), {lesson.title, lesson.line});
    return texts;
}

}  // namespace

// A missing glyph would leave a gap in a word; every character of every text must be drawn,
// in every style, from a cell inside the font's picture.
TEST_F(GlyphFontAssetsTest, EachFontDrawsEveryCharacterOfTheGamesTexts) {
    const std::vector<std::string> texts = gameTexts();
    ASSERT_GT(texts.size(), 20u);
    for (const char* name : {GameFonts::SUGAR, GameFonts::BERRY, GameFonts::HONEY}) {
        const eng::GlyphFont* font = eng::GlyphFont::get(name);
        ASSERT_NE(font, nullptr) << logText();
        eng::Texture* picture = eng::TextureCache::getInstance()->addImage(font->picture());
        ASSERT_NE(picture, nullptr) << logText();
        const eng::Size size = picture->getContentSize();
        auto inside = [&size](const eng::Rect& cell) {
            return cell.getMinX() >= 0 && cell.getMinY() >= 0 && cell.getMaxX() <= size.width &&
                   cell.getMaxY() <= size.height;
        };
        eng::TextStyle style;
        style.fontSize = font->size();
        for (const std::string& text : texts) {
            size_t inked = 0;
            for (char c : text) inked += c != ' ';
            const eng::GlyphLayout set = eng::GlyphLayout::make(*font, text, style);
            // Multi-byte characters count once each in the layout but several times above.
            size_t multiByte = 0;
            for (char c : text) multiByte += (static_cast<unsigned char>(c) & 0xc0) == 0x80;
            EXPECT_EQ(set.glyphs().size(), inked - multiByte) << name << ": " << text;
            for (const auto& glyph : set.glyphs()) EXPECT_TRUE(inside(glyph.cell)) << name << ": " << text;
        }
    }
}

// Text that a screen sets at run time is drawn in the game's letters, never in the plain
// system font: every text widget of every layout names a glyph font that loads.
TEST_F(GlyphFontAssetsTest, EveryTextWidgetOfTheLayoutsUsesAGlyphFont) {
    int seen = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SUGARFALL_RES)) {
        if (entry.path().extension() != ".csb") continue;
        std::ifstream file(entry.path());
        const std::string layout((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        for (size_t at = layout.find("<Text "); at != std::string::npos; at = layout.find("<Text ", at + 1), ++seen) {
            const std::string element = layout.substr(at, layout.find('>', at) - at);
            const size_t font = element.find(" font=\"");
            ASSERT_NE(font, std::string::npos) << entry.path() << ": " << element;
            const size_t from = font + 7;
            const std::string name = element.substr(from, element.find('"', from) - from);
            EXPECT_NE(eng::GlyphFont::get(name), nullptr) << entry.path() << ": " << element << "\n" << logText();
        }
    }
    EXPECT_GE(seen, 4);  // the tip, the armed item, the countdown and the daily rows at least
}
