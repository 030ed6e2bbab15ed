#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/engine/io/IoTestSupport.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using eng::Texture;
using eng::TextureCache;

// The inherited TearDown empties the cache after every test, which is what lets the tests below
// expect exact sizes of 1 and 0.
class TextureCacheTest : public sftest::RenderTest {};

TEST_F(TextureCacheTest, DecodesPngPixelsTopRowFirst) {
    Texture* checker = TextureCache::getInstance()->addImage("checker.png");
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->getPixelsWide(), 64);
    EXPECT_EQ(checker->getPixelsHigh(), 64);
    // Small enough for the atlas: its pixels are read from the page.
    const eng::Image pixels = checker->copyPixels();
    const uint8_t* topLeft = pixels.pixel(0, 0);
    EXPECT_EQ(topLeft[0], 250);
    EXPECT_EQ(topLeft[1], 200);
    EXPECT_EQ(topLeft[2], 40);
    EXPECT_EQ(topLeft[3], 255);
    // The second 8-pixel cell of the top row has the other colour.
    EXPECT_EQ(pixels.pixel(8, 0)[0], 120);

    Texture* star = TextureCache::getInstance()->addImage("star.png");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->alphaAt(80, 80), 255);
    EXPECT_EQ(star->alphaAt(2, 2), 0);
    EXPECT_EQ(star->alphaAt(-1, 5), 0);
    EXPECT_EQ(star->alphaAt(160, 5), 0);
}

TEST_F(TextureCacheTest, OnePictureIsOneTextureWhateverPathNamesIt) {
    TextureCache* cache = TextureCache::getInstance();
    Texture* byName = cache->addImage("candy_red.png");
    // SetUp puts the showcase folder first in the search paths, so the bare name above resolves to
    // this same file.
    Texture* byFullPath = cache->addImage(fixture("showcase/candy_red.png"));
    EXPECT_EQ(byName, byFullPath);
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(cache->getTextureForKey("candy_red.png"), byName);
    // This picture exists in the fixtures, yet looking up its key does not load it.
    EXPECT_EQ(cache->getTextureForKey("candy_blue.png"), nullptr);
    // The cache keeps it alive after every user has gone.
    EXPECT_EQ(byName->getReferenceCount(), 2u);
}

TEST_F(TextureCacheTest, MissingOrUndecodablePictureIsNullWithOneLineNamingIt) {
    struct Case {
        std::string path;
        std::string named;
    };
    const Case cases[] = {{"no_such_picture.png", "no_such_picture.png"}, {fixture("broken.png"), "broken.png"}};
    for (const Case& c : cases) {
        // A fresh capture for each case, so exactly one line means that a single failure is not
        // reported twice.
        sftest::LogCapture log;
        EXPECT_EQ(TextureCache::getInstance()->addImage(c.path), nullptr) << c.path;
        ASSERT_EQ(log.lines.size(), 1u) << c.path;
        EXPECT_NE(log.lines[0].find(c.named), std::string::npos) << log.lines[0];
    }
    EXPECT_EQ(TextureCache::getInstance()->size(), 0u);
}

// A good picture followed by more bytes than any picture holds: reading stops at the limit.
TEST_F(TextureCacheTest, PictureFileBeyondTheLimitIsRefusedUnread) {
    sftest::TempDir dir;
    ASSERT_TRUE(eng::Image::blank(1, 1).savePng(dir / "padded.png"));
    std::ofstream(dir / "padded.png", std::ios::binary | std::ios::app) << std::string(eng::Image::MAX_FILE_BYTES, '\0');
    sftest::LogCapture log;
    EXPECT_EQ(TextureCache::getInstance()->addImage(dir / "padded.png"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("padded.png: larger than 80 MB"), std::string::npos) << log.lines[0];
}

TEST_F(TextureCacheTest, TexturesMadeInCodeAreKeptUnderTheirKey) {
    Texture* made = Texture::createWithPixels(1, 1, {1, 2, 3, 4}, "made");
    ASSERT_NE(made, nullptr);
    TextureCache::getInstance()->addTexture("generated:dot", made);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("generated:dot"), made);
    TextureCache::getInstance()->removeTextureForKey("generated:dot");
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("generated:dot"), nullptr);
    // Pixels that do not fill the picture make no texture.
    EXPECT_EQ(Texture::createWithPixels(2, 2, {0, 0, 0, 0}, "short"), nullptr);
    // No bytes is the right amount for 0 x 0, so this is refused for its size, unlike the case
    // above, where 2 x 2 needs 16 bytes and gets 4.
    EXPECT_EQ(Texture::createWithPixels(0, 0, {}, "empty"), nullptr);
}

// What a screen that has gone leaves behind: pictures only the cache holds. They go, and
// the atlas is packed again from the rest, so its page shrinks back; what is still shown
// keeps its pixels and draws them from the new page; a texture made in code stays, as the
// cache could not make it again; a picture that went is read again when asked for.
TEST_F(TextureCacheTest, PicturesNothingHoldsGoAndTheAtlasShrinksWithThem) {
    TextureCache* cache = TextureCache::getInstance();
    std::vector<std::string> pieces = {"star.png", "digits.png"};
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SUGARFALL_RES) + "/element"))
        pieces.push_back("element/" + entry.path().filename().string());
    for (const std::string& path : pieces) ASSERT_NE(cache->addImage(path), nullptr) << path;
    Texture* shown = cache->getTextureForKey("element/e_1_0.png");
    shown->retain();
    Texture* made = Texture::createWithPixels(1, 1, {1, 2, 3, 4}, "made");
    cache->addTexture("generated:dot", made);
    step();  // the pool lets go of the new textures
    const TextureCache::Holdings before = cache->holdings();
    const size_t firstPage = 1024u * eng::TextureAtlas::kFirstHeight * 4;
    EXPECT_GT(before.pageBytes, firstPage);

    EXPECT_EQ(cache->removeUnusedTextures(), pieces.size() - 1);
    const TextureCache::Holdings after = cache->holdings();
    EXPECT_EQ(after.textures, 2u);
    EXPECT_EQ(after.pageBytes, firstPage);
    EXPECT_EQ(cache->getTextureForKey("element/e_1_0.png"), shown);
    EXPECT_EQ(cache->getTextureForKey("generated:dot"), made);
    EXPECT_EQ(cache->getTextureForKey("star.png"), nullptr);
    const eng::Image& page = shown->getPage()->getImage();
    const int x = static_cast<int>(shown->pageU(0.5f) * static_cast<float>(page.width));
    const int y = static_cast<int>(shown->pageV(0.5f) * static_cast<float>(page.height));
    EXPECT_EQ(std::memcmp(page.pixel(x, y), eng::Image(shown->copyPixels()).pixel(32, 32), 4), 0);
    EXPECT_EQ(cache->removeUnusedTextures(), 0u);
    EXPECT_NE(cache->addImage("star.png"), nullptr);
    shown->release();
}

}  // namespace
